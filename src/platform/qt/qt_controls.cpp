// The controls of dialogs: built from the template's control list, and the
// calls that read and change them.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QValidator>

#include "platform/qt/qt_dialogs.h"

namespace tav {
namespace qt {
namespace {

// An edit without a limit of its own gets this one. A line edit counts characters against it,
// while the multi-line edit counts stored bytes, so that a line end there uses up two.
constexpr int kNoLimit = 30000;  // what an edit holds without a limit

// Refuses any change that brings in a character code page 1252 lacks.
class Cp1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  // Answers Invalid rather than Intermediate, so the line edit refuses the keystroke or paste
  // outright and keeps the text it had.
  State validate(QString& input, int&) const override {
    return fitsCp1252(input) ? Acceptable : Invalid;
  }
};

// Bytes of code page 1252 the text takes, a line end counting as CR LF.
int bytesOf(const QString& text) {
  // Both forms of a line end are counted because the callers differ: a cursor's selectedText()
  // gives paragraph separators, toPlainText() gives LF. "ab", a line end and "c" come to 5 either
  // way, so the two counts can be subtracted from each other.
  int n = 0;
  for (QChar c : text) n += (c == QChar::ParagraphSeparator || c == u'\n') ? 2 : 1;
  return n;
}

// The multi-line edit: word-wraps, keeps to code page 1252 and its limit,
// and can mark its soft line breaks when read.
class NotesEdit : public QPlainTextEdit {
 public:
  // Needs a parent, whose font gives the size. The dialog's font must therefore be set before its
  // controls are built, as makeDialog does.
  explicit NotesEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    // A stored notes line holds 62 characters: in a font of one width the
    // edit wraps before that, so each stored line is one the user saw.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(parent->font().pointSizeF());
    setFont(fixed);
    // Connected to the document rather than to key events, so typing, pasting and setPlainText all
    // pass through keepToRules.
    connect(document(), &QTextDocument::contentsChange, this, &NotesEdit::keepToRules);
  }
  // Counted in stored bytes. A new value is not applied to text already present; keepToRules reads
  // it when text is next inserted.
  int limit = kNoLimit;
  // Changes what storedText returns and nothing on the screen.
  bool softBreaks = false;

  // The text as stored: CR LF at line ends, CR CR LF at word-wrap points
  // when asked for.
  std::string storedText() const {
    // Blocks are the paragraphs the user ended with Enter. With soft breaks on, each one is laid
    // out a second time at the edit's own width and wrap mode, and the line starts found there
    // become the marks. A paragraph shown as "one two " and "three" is stored as "one two
    // \r\r\nthree"; the space at the wrap stays with the first line.
    std::string out;
    // The document's margin lies inside the viewport on both sides, so it is taken off to get the
    // width the text can really use.
    const int width = static_cast<int>(viewport()->width() - 2 * document()->documentMargin());
    bool first = true;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      if (!first) out += "\r\n";
      first = false;
      const QString text = block.text();
      // An empty paragraph has no line to mark and adds only the line end written before it.
      if (!softBreaks || text.isEmpty()) {
        out += toCp1252(text);
        continue;
      }
      QTextLayout layout(text, font());
      QTextOption option;
      // Must stay the same as the wrap mode set in the constructor, or the marks would fall at
      // other places than the breaks the user saw.
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      layout.setTextOption(option);
      layout.beginLayout();
      std::vector<std::pair<int, int>> lines;
      // The layout hands out one line at a time and gives an invalid line once the text is used
      // up. The width has to be set before the next createLine(), since it decides where that next
      // line starts.
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // An edit that has not been given a usable size could yield zero or less here; one pixel
        // is the least width passed on.
        line.setLineWidth(std::max(width, 1));
        lines.emplace_back(line.textStart(), line.textLength());
      }
      layout.endLayout();
      // The mark goes in front of each line but the first, so a paragraph that fits on one line
      // gets none and no mark stands at a paragraph's end.
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\r\n";
        out += toCp1252(text.mid(lines[i].first, lines[i].second));
      }
    }
    return out;
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QPlainTextEdit::resizeEvent(event);
    // The base class goes first, so the viewport has its new width when the column is measured.
    keepToStoredLines();
  }

 private:
  static constexpr int kStoredLineLength = 62;

  // Narrows the text area to 62 characters when the edit is wider.
  void keepToStoredLines() {
    // The digit's width serves for each character, which holds because the constructor chose a
    // fixed-width font.
    const int column = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
    // With an 8 pixel column, a margin of 4 and a cursor of 1 this gives 62 * 8 + 8 + 1 + 1 = 506.
    // storedText then has 506 - 8 = 498 pixels for text: 62 characters take 496 and fit, 63 would
    // take 504 and wrap.
    const int most = kStoredLineLength * column +
                     static_cast<int>(2 * document()->documentMargin()) + cursorWidth() + 1;
    // The margin already set is added back, so the sum is the full width whatever an earlier call
    // did. If that is 600 and the most is 506, the right margin is 94, and working it out again
    // gives 94 again. A narrower edit gets 0.
    const int right = std::max(0, viewport()->width() + viewportMargins().right() - most);
    // Setting the margins resizes the viewport and brings the code back here through resizeEvent.
    // Skipping an unchanged value ends that round.
    if (right != viewportMargins().right()) setViewportMargins(0, 0, right, 0);
  }

  // Runs after the document has changed: it selects what was just added, filters it, cuts it to
  // the limit and puts the rest back in its place. Text that was there before is not touched, even
  // when it is over the limit by itself; then nothing new gets in.
  void keepToRules(int position, int, int added) {
    // A pure deletion cannot break a rule. busy_ keeps out the nested call that insertText below
    // causes.
    if (busy_ || added <= 0) return;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    // characterCount() includes the final paragraph separator, behind which no cursor can stand,
    // and a change reported for the whole document may count it too. Hence the cap at one less.
    cursor.setPosition(std::min(position + added, document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    const QString inserted = cursor.selectedText();
    QString kept;
    // Characters are tested one by one, so a paste with a few foreign characters loses those and
    // keeps the rest. Paragraph separators are let through by name, as they are line ends here and
    // not text to convert.
    for (QChar c : inserted)
      if (c == QChar::ParagraphSeparator || fitsCp1252(QString(c))) kept.append(c);
    // The bytes of the text around the insertion. With a limit of 10 and 8 bytes around it,
    // pasting "abcd" leaves "ab". With 9 around it a line end is dropped whole, since it needs two
    // bytes.
    const int others = bytesOf(toPlainText()) - bytesOf(inserted);
    while (!kept.isEmpty() && others + bytesOf(kept) > limit) kept.chop(1);
    // The usual case. Leaving the document alone here avoids a second edit for each accepted
    // keystroke.
    if (kept == inserted) return;
    busy_ = true;
    cursor.insertText(kept);
    busy_ = false;
  }
  bool busy_ = false;
};

// Stored notes as the multi-line edit shows them. A lone LF ends a line in
// the edit too: it could not show it otherwise.
QString notesText(std::string_view text) {
  return fromCp1252(newlineBreaks(text));
}

// A read-only edit shows a value: on the dialog's face rather than the
// white of a field to type in, and out of the Tab order (a click still
// selects its text for copying).
void setLineEditReadOnly(QLineEdit* e, bool readOnly) {
  // The colour comes from the application's palette and not from the edit's present one, so
  // switching back restores the normal field whatever was set before. The focus policy matters
  // beyond Tab: takesFocus reads it to pass over read-only edits.
  e->setReadOnly(readOnly);
  e->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
  QPalette palette = e->palette();
  palette.setColor(QPalette::Base,
                   QApplication::palette(e).color(readOnly ? QPalette::Window : QPalette::Base));
  e->setPalette(palette);
}

// The controls' signal handlers hold the dialog's handle and not a pointer to its record. A signal
// that arrives when the record is gone is dropped here. dispatch runs the dialog's procedure
// before this returns, so the dialog may have ended by then.
void notify(WindowHandle dialog, int id, int code) {
  if (record(dialog) != nullptr) dispatch(dialog, Message::command(id, code));
}

// Order of sorted lists: byte by byte, without regard to case, and a text that is the start of
// another comes first, so "ab" stands before "ABC". "abc" and "ABC" are equal, neither being less
// than the other.
bool upperLess(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // toupper takes values of an unsigned char. A plain char may be negative for codes above 127,
    // which would be undefined.
    const int x = std::toupper(static_cast<unsigned char>(a[i]));
    const int y = std::toupper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// Where an item keeps the number given to listSetData, apart from its text and the roles Qt uses
// itself.
constexpr int kDataRole = Qt::UserRole + 1;

// Set while the program itself changes a list's selection: no notification.
bool quietSelection = false;

// Makes the widget and wires its signals to notify; buildControls gives it its place and record.
// Signals are connected after the initial text is set, so building a dialog sends no change
// messages. radioGroup belongs to the caller and carries the open group from one radio button to
// the next. Returns null for a kind that is not made here.
QWidget* makeControl(WindowRecord& dialog, const ControlTemplate& c, QWidget* parent,
                     QButtonGroup*& radioGroup) {
  const WindowHandle d = dialog.handle;
  const int id = c.id;
  const QString text = fromCp1252(c.text);
  switch (c.kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton: {
      auto* b = new QPushButton(text, parent);
      b->setAutoDefault(true);
      b->setDefault(c.kind == ControlKind::kDefaultPushButton);
      // The dialog's eventFilter sees the button's events first and turns its mnemonic into an
      // immediate click.
      b->installEventFilter(dialog.widget);
      QObject::connect(b, &QPushButton::clicked, b, [d, id] { notify(d, id, kButtonClicked); });
      return b;
    }
    case ControlKind::kRadioButton:
    case ControlKind::kCheckBox: {
      QAbstractButton* b = c.kind == ControlKind::kRadioButton
                               ? static_cast<QAbstractButton*>(new QRadioButton(text, parent))
                               : new QCheckBox(text, parent);
      const bool automatic = (c.style & (kAutoRadio | kAutoCheck)) != 0;
      // Reversing the layout direction puts the box or circle on the right and the text to its
      // left.
      if (c.style & kTextLeft) b->setLayoutDirection(Qt::RightToLeft);
      if (c.kind == ControlKind::kRadioButton) {
        // Qt makes radio buttons with the same parent exclusive among themselves. Here they all
        // share the dialog as parent, so without this two separate groups would act as one; the
        // button groups below take over that job.
        b->setAutoExclusive(false);
        if (automatic) {
          // A marked button opens a new group, and so does the first automatic one after another
          // kind of control, because buildControls has then cleared radioGroup.
          if ((c.style & kGroupStart) || radioGroup == nullptr)
            radioGroup = new QButtonGroup(parent);
          radioGroup->addButton(b);
        }
      }
      b->installEventFilter(dialog.widget);
      // Qt has already flipped the button when clicked arrives. For a button that is not automatic
      // the flip is undone, silently, and the dialog's procedure decides the state, for instance
      // through checkButton. Clicking an unchecked one gives now = true, so it is set back to
      // false before the notification.
      QObject::connect(b, &QAbstractButton::clicked, b, [b, d, id, automatic](bool now) {
        if (!automatic) {
          const QSignalBlocker quiet(b);
          b->setChecked(!now);
        }
        notify(d, id, kButtonClicked);
      });
      return b;
    }
    case ControlKind::kGroupBox: {
      // The title stands on the frame's top line, so that the frame covers
      // the whole rectangle the template gives it.
      auto* g = new QGroupBox(text, parent);
      g->setStyleSheet(QStringLiteral(
          "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
          "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
      return g;
    }
    case ControlKind::kStaticLeft:
    case ControlKind::kStaticCenter:
    case ControlKind::kStaticRight: {
      auto* l = new QLabel(parent);
      // Otherwise the label would guess the format, and a text that looks like markup would be
      // rendered as such.
      l->setTextFormat(Qt::PlainText);
      l->setText(text);
      const Qt::Alignment h = c.kind == ControlKind::kStaticLeft     ? Qt::AlignLeft
                              : c.kind == ControlKind::kStaticCenter ? Qt::AlignHCenter
                                                                     : Qt::AlignRight;
      l->setAlignment(h | Qt::AlignTop);
      l->setWordWrap(true);
      if (c.style & kBorder) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return l;
    }
    case ControlKind::kEdit: {
      auto* e = new QLineEdit(text, parent);
      e->setCursorPosition(0);
      e->setValidator(new Cp1252Validator(e));
      // Cuts a longer initial text. This happens before textChanged is connected, so the dialog
      // hears nothing of it.
      e->setMaxLength(c.limit > 0 ? c.limit : kNoLimit);
      setLineEditReadOnly(e, (c.style & kReadOnly) != 0);
      e->installEventFilter(dialog.widget);
      QObject::connect(e, &QLineEdit::textChanged, e, [d, id] { notify(d, id, kEditChange); });
      return e;
    }
    case ControlKind::kMultiLineEdit: {
      auto* e = new NotesEdit(parent);
      // Set before the text, since keepToRules already applies the limit to the initial contents.
      if (c.limit > 0) e->limit = c.limit;
      e->setPlainText(notesText(c.text));
      e->setReadOnly((c.style & kReadOnly) != 0);
      e->installEventFilter(dialog.widget);
      QObject::connect(e, &QPlainTextEdit::textChanged, e, [d, id] { notify(d, id, kEditChange); });
      return e;
    }
    case ControlKind::kListBox: {
      auto* l = new QListWidget(parent);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      l->setUniformItemSizes(true);
      // Remembered on the widget for listAdd, which finds the insertion row itself. Qt's own
      // sorting is not turned on.
      l->setProperty("tavSorted", (c.style & kSorted) != 0);
      // A list without this style sends neither message; the program then reads the selection when
      // it needs it.
      if (c.style & kNotify) {
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [d, id] {
          if (!quietSelection) notify(d, id, kListSelectionChange);
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                         [d, id] { notify(d, id, kListDoubleClick); });
      }
      return l;
    }
    case ControlKind::kIcon: {
      auto* l = new QLabel(parent);
      // For an icon the template's text names an image resource and is not shown. A missing image
      // leaves an empty label that still has its place and record. A wider one is shrunk in
      // proportion: 64 by 48 becomes 32 by 24.
      const QImage& image = resourceImage(c.text);
      if (!image.isNull())
        l->setPixmap(QPixmap::fromImage(
            image.width() > 32 ? image.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               : image));
      return l;
    }
    case ControlKind::kCustom:
      // buildControls makes custom controls as child windows and does not call this for them.
      return nullptr;
  }
  return nullptr;
}

}  // namespace

// Goes through the template once, in order. That order decides the Tab sequence, which radio
// buttons belong together, and which control a label's mnemonic leads to, so moving an entry in a
// template changes behaviour and not just looks.
void buildControls(WindowRecord& dialog, const DialogTemplate& t) {
  const DialogUnits units = dialogUnits(t);
  QWidget* previousFocus = nullptr;
  QButtonGroup* radioGroup = nullptr;
  std::vector<QLabel*> labelsWaiting;  // statics whose mnemonic goes to the next control
  std::vector<QWidget*> groupBoxes;
  for (const ControlTemplate& c : t.controls) {
    const QRect place = units.toPixels(c.x, c.y, c.cx, c.cy);
    WindowHandle h = 0;
    QWidget* w = nullptr;
    if (c.kind == ControlKind::kCustom) {
      std::uint32_t style = kChild | kVisible;
      if (c.style & kVerticalScroll) style |= kVScrollBar;
      if (c.style & kBorder) style |= kThinBorder;
      h = createWindow({.className = c.className,
                        .style = style,
                        .x = place.x(),
                        .y = place.y(),
                        .cx = place.width(),
                        .cy = place.height(),
                        .parent = dialog.handle,
                        .id = c.id});
      // A control that could not be made is left out entirely: it gets no place in the order and
      // no id, and labels before it go on waiting for the next control.
      if (h == 0) continue;
      WindowRecord* r = record(h);
      r->controlKind = ControlKind::kCustom;
      w = r->widget;
    } else {
      w = makeControl(dialog, c, dialog.widget, radioGroup);
      if (w == nullptr) continue;
      w->setGeometry(place);
      auto r = std::make_unique<WindowRecord>();
      r->kind = RecordKind::kControl;
      r->widget = w;
      r->owner = dialog.handle;
      r->controlId = c.id;
      r->controlKind = c.kind;
      h = addRecord(std::move(r));
    }
    // Any other control ends the run of radio buttons, so the next automatic one starts a fresh
    // group even without the group style.
    if (c.kind != ControlKind::kRadioButton) radioGroup = nullptr;
    dialog.dialog->order.push_back(h);
    // The id -1 marks controls nobody looks up, so several may carry it. For other ids the last
    // control with a given number is the one found.
    if (c.id != -1) dialog.dialog->controls[c.id] = h;
    const bool statics = c.kind == ControlKind::kStaticLeft ||
                         c.kind == ControlKind::kStaticCenter ||
                         c.kind == ControlKind::kStaticRight || c.kind == ControlKind::kIcon ||
                         c.kind == ControlKind::kGroupBox;
    if (statics) {
      // Keeps statics out of the Tab sequence and, through takesFocus, out of the search for a
      // first control.
      w->setFocusPolicy(Qt::NoFocus);
      if (auto* label = qobject_cast<QLabel*>(w);
          label != nullptr && c.text.find('&') != c.text.npos)
        labelsWaiting.push_back(label);
      if (c.kind == ControlKind::kGroupBox) groupBoxes.push_back(w);
    } else {
      QWidget* focusTarget = w;
      // A child window may hold a separate client widget; that inner widget then takes the focus
      // in its stead.
      if (WindowRecord* r = record(h); r != nullptr && r->client != nullptr)
        focusTarget = r->client;
      // The mnemonic of "&Name:" followed by an edit leads to that edit. If several labels with a
      // mark stand in a row, all lead to the same control.
      for (QLabel* label : labelsWaiting) label->setBuddy(focusTarget);
      labelsWaiting.clear();
      // Links each focusable control to the one before it, which makes one chain in template order
      // with the statics left out.
      if (previousFocus != nullptr) QWidget::setTabOrder(previousFocus, focusTarget);
      previousFocus = focusTarget;
    }
    if (c.style & kDisabled) w->setEnabled(false);
    if (c.style & kHidden) w->hide();
  }
  // Group boxes stand behind the controls they frame.
  for (QWidget* g : groupBoxes) g->lower();
}

// click() runs the notification and thus the dialog's procedure before it returns, and that
// procedure may end the dialog. Callers must look up records again afterwards. False means that
// there was no such button or that it was disabled, so nothing ran.
bool clickButton(WindowHandle dialog, int id) {
  WindowRecord* c = control(dialog, id);
  if (c == nullptr) return false;
  auto* b = qobject_cast<QAbstractButton*>(c->widget);
  if (b == nullptr || !b->isEnabled()) return false;
  b->click();
  return true;
}

}  // namespace qt

namespace {

// Null both for an unknown id and for a control of another class, so callers can try one class
// after another. NotesEdit has no Q_OBJECT of its own: it is found here as a QPlainTextEdit, and
// its own members need a dynamic_cast.
template <typename T>
T* widgetOf(WindowHandle dialog, int id) {
  qt::WindowRecord* c = qt::control(dialog, id);
  return c != nullptr ? qobject_cast<T*>(c->widget) : nullptr;
}

QListWidget* list(WindowHandle dialog, int id) {
  return widgetOf<QListWidget>(dialog, id);
}

}  // namespace

WindowHandle dialogItem(WindowHandle dialog, int id) {
  qt::WindowRecord* c = qt::control(dialog, id);
  return c != nullptr ? c->handle : 0;
}

int controlId(WindowHandle control) {
  qt::WindowRecord* r = qt::record(control);
  return r != nullptr ? r->controlId : 0;
}

// Text goes to whichever property the widget's class shows. New text in an edit sends kEditChange
// from inside this call. The modified flag is cleared after that, so it tells of the user's
// changes and not of the program's.
bool setItemText(WindowHandle dialog, int id, std::string_view text) {
  qt::WindowRecord* c = qt::control(dialog, id);
  if (c == nullptr) return false;
  QWidget* w = c->widget;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(qt::fromCp1252(text).left(e->maxLength()));
    e->setCursorPosition(0);  // a text wider than the edit shows its start
    e->setModified(false);
  } else if (auto* m = dynamic_cast<qt::NotesEdit*>(w)) {
    // The edit's limit applies here too: keepToRules cuts what does not fit.
    m->setPlainText(qt::notesText(text));
    m->document()->setModified(false);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(qt::fromCp1252(text));
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(qt::fromCp1252(text));
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(qt::fromCp1252(text));
  } else {
    w->setWindowTitle(qt::fromCp1252(text));
  }
  return true;
}

// Takes UTF-8, unlike setItemText, and shows the path with its middle left out if it is too wide.
// The full path is kept beside the shown one for itemPath. The shortening is worked out for the
// present width and is not repeated when the widget changes size.
bool setItemPath(WindowHandle dialog, int id, std::string_view path) {
  qt::WindowRecord* c = qt::control(dialog, id);
  if (c == nullptr) return false;
  const QString whole = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  QWidget* w = c->widget;
  int room = w->contentsRect().width();
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // The frame and the edit's own margin of two pixels on either side.
    const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    // For a width of 200, a frame of 1 and no text margins: 200 - 2 * 3 = 194 pixels.
    room = e->width() - 2 * (frame + 2) - e->textMargins().left() - e->textMargins().right();
  }
  const QString shown = w->fontMetrics().elidedText(whole, Qt::ElideMiddle, std::max(room, 1));
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(shown);
    e->setCursorPosition(0);
    e->setModified(false);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(shown);
  } else {
    return false;
  }
  // The tool tip gives the full path when it was shortened. A path that fits clears the tip an
  // earlier one may have left.
  w->setToolTip(shown != whole ? whole : QString());
  w->setProperty("tavPath", whole);
  return true;
}

bool setItemLiteral(WindowHandle dialog, int id, std::string_view text) {
  qt::WindowRecord* c = qt::control(dialog, id);
  if (c == nullptr) return false;
  // Buttons, group boxes and labels with a buddy take "&" as the mnemonic's
  // mark and "&&" as one "&"; other labels show their text as it stands.
  const auto* label = qobject_cast<QLabel*>(c->widget);
  if (label != nullptr && label->buddy() == nullptr) return setItemText(dialog, id, text);
  // "R&D" on a button is stored as "R&&D" and appears as "R&D". itemText later gives back the
  // doubled form.
  std::string doubled;
  doubled.reserve(text.size());
  for (char ch : text) {
    if (ch == '&') doubled += '&';
    doubled += ch;
  }
  return setItemText(dialog, id, doubled);
}

// Gives the full path in UTF-8, where itemText would give the shortened one. Empty when no path
// was ever set.
std::string itemPath(WindowHandle dialog, int id) {
  qt::WindowRecord* c = qt::control(dialog, id);
  return c != nullptr ? c->widget->property("tavPath").toString().toStdString() : std::string();
}

// The reverse of setItemText, in code page 1252. Mnemonic marks stay in the text. The multi-line
// edit answers with its stored form, CR LF line ends and, if switched on, soft breaks included.
std::string itemText(WindowHandle dialog, int id) {
  qt::WindowRecord* c = qt::control(dialog, id);
  if (c == nullptr) return {};
  QWidget* w = c->widget;
  if (auto* e = qobject_cast<QLineEdit*>(w)) return qt::toCp1252(e->text());
  if (auto* m = dynamic_cast<qt::NotesEdit*>(w)) return m->storedText();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return qt::toCp1252(b->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return qt::toCp1252(l->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return qt::toCp1252(g->title());
  return qt::toCp1252(w->windowTitle());
}

bool checkButton(WindowHandle dialog, int id, bool checked) {
  auto* b = widgetOf<QAbstractButton>(dialog, id);
  if (b == nullptr || !b->isCheckable()) return false;
  const QSignalBlocker quiet(b);
  // An exclusive group refuses to clear its checked button directly.
  QButtonGroup* group = b->group();
  const bool exclusive = group != nullptr && group->exclusive();
  // Exclusion is lifted for this one change. Putting it back checks nothing by itself, so a group
  // can be left with no button checked.
  if (exclusive && !checked) group->setExclusive(false);
  b->setChecked(checked);
  if (exclusive && !checked) group->setExclusive(true);
  return true;
}

bool isButtonChecked(WindowHandle dialog, int id) {
  auto* b = widgetOf<QAbstractButton>(dialog, id);
  return b != nullptr && b->isChecked();
}

// Both ends of the range are included: with 10, 12 and 11 it clears 10 and 12, then checks 11. The
// clearing is explicit because buttons that are not automatic belong to no group. Ids without a
// button are passed over.
void checkRadioButton(WindowHandle dialog, int first, int last, int id) {
  for (int i = first; i <= last; ++i)
    if (i != id) checkButton(dialog, i, false);
  checkButton(dialog, id, true);
}

// Zero or less means no limit of its own. A line edit is cut to the new length at once; the
// multi-line edit keeps its text and applies the limit to later insertions.
bool setEditLimit(WindowHandle dialog, int id, int limit) {
  const int n = limit > 0 ? limit : qt::kNoLimit;
  if (auto* e = widgetOf<QLineEdit>(dialog, id)) {
    e->setMaxLength(n);
    return true;
  }
  qt::WindowRecord* c = qt::control(dialog, id);
  if (auto* m = c != nullptr ? dynamic_cast<qt::NotesEdit*>(c->widget) : nullptr) {
    m->limit = n;
    return true;
  }
  return false;
}

bool setEditReadOnly(WindowHandle dialog, int id, bool readOnly) {
  if (auto* e = widgetOf<QLineEdit>(dialog, id)) {
    qt::setLineEditReadOnly(e, readOnly);
    return true;
  }
  if (auto* m = widgetOf<QPlainTextEdit>(dialog, id)) {
    m->setReadOnly(readOnly);
    return true;
  }
  return false;
}

bool editModified(WindowHandle dialog, int id) {
  if (auto* e = widgetOf<QLineEdit>(dialog, id)) return e->isModified();
  if (auto* m = widgetOf<QPlainTextEdit>(dialog, id)) return m->document()->isModified();
  return false;
}

// Lets a program treat the present text as the starting point, for instance after it has saved it.
bool setEditModified(WindowHandle dialog, int id, bool modified) {
  if (auto* e = widgetOf<QLineEdit>(dialog, id)) {
    e->setModified(modified);
    return true;
  }
  if (auto* m = widgetOf<QPlainTextEdit>(dialog, id)) {
    m->document()->setModified(modified);
    return true;
  }
  return false;
}

// False when the control is not the multi-line edit. The setting is read at the next itemText and
// can be changed at any time.
bool setSoftLineBreaks(WindowHandle dialog, int id, bool on) {
  qt::WindowRecord* c = qt::control(dialog, id);
  auto* m = c != nullptr ? dynamic_cast<qt::NotesEdit*>(c->widget) : nullptr;
  if (m != nullptr) m->softBreaks = on;
  return m != nullptr;
}

// end is the position behind the last selected character: 2 and 5 select three characters, 0 and
// -1 the whole text.
bool selectEditText(WindowHandle dialog, int id, int start, int end) {
  if (auto* e = widgetOf<QLineEdit>(dialog, id)) {
    const int stop = end < 0 ? static_cast<int>(e->text().size()) : end;
    e->setSelection(start, std::max(0, stop - start));
    return true;
  }
  if (auto* m = widgetOf<QPlainTextEdit>(dialog, id)) {
    QTextCursor cursor(m->document());
    // The count includes the final paragraph separator, so the last valid position is one less; an
    // empty text gives 0.
    const int length = m->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    m->setTextCursor(cursor);
    return true;
  }
  return false;
}

// Inserts at the given row even in a sorted list, and appends when the index is negative or too
// large. Returns the row used, or -1 without a list.
int listInsert(WindowHandle dialog, int id, int index, std::string_view text) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr) return -1;
  const int at = index < 0 || index > l->count() ? l->count() : index;
  l->insertItem(at, qt::fromCp1252(text));
  return at;
}

int listAdd(WindowHandle dialog, int id, std::string_view text) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr) return -1;
  int at = l->count();
  if (l->property("tavSorted").toBool()) {
    // Stops at the first item that is greater, so a text goes behind its equals: "beta" added to
    // "alpha", "Beta", "gamma" gets row 2. Items come back through toCp1252 so that both sides are
    // compared as the same bytes. This relies on the rows already being in order.
    const std::string key(text);
    at = 0;
    while (at < l->count() && !qt::upperLess(key, qt::toCp1252(l->item(at)->text()))) ++at;
  }
  return listInsert(dialog, id, at, text);
}

bool listDelete(WindowHandle dialog, int id, int index) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr || index < 0 || index >= l->count()) return false;
  // Removing the selected row makes Qt change the selection, which the dialog would take for the
  // user's choice. The former value returns when the scope ends, so nested use works.
  const QScopedValueRollback quiet(qt::quietSelection, true);
  // takeItem hands the item over to the caller, who must delete it.
  delete l->takeItem(index);
  return true;
}

void listReset(WindowHandle dialog, int id) {
  if (QListWidget* l = list(dialog, id)) {
    const QScopedValueRollback quiet(qt::quietSelection, true);
    l->clear();
  }
}

int listCount(WindowHandle dialog, int id) {
  QListWidget* l = list(dialog, id);
  return l != nullptr ? l->count() : 0;
}

std::optional<std::string> listText(WindowHandle dialog, int id, int index) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr || index < 0 || index >= l->count()) return std::nullopt;
  return qt::toCp1252(l->item(index)->text());
}

bool listSelect(WindowHandle dialog, int id, int index) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr || index < -1 || index >= l->count()) return false;
  const QScopedValueRollback quiet(qt::quietSelection, true);
  // The current row and the selection are separate in Qt, so both are cleared. In the other branch
  // setCurrentRow also selects the row, as the list is in single selection mode.
  if (index == -1) {
    l->clearSelection();
    l->setCurrentRow(-1);
  } else {
    l->setCurrentRow(index);
    l->scrollToItem(l->item(index));
  }
  return true;
}

int listSelection(WindowHandle dialog, int id) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr) return -1;
  // Asks for the selected item and not for the current row, which can exist without being
  // selected.
  const auto selected = l->selectedItems();
  return selected.isEmpty() ? -1 : l->row(selected.front());
}

bool listSetData(WindowHandle dialog, int id, int index, std::intptr_t value) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr || index < 0 || index >= l->count()) return false;
  // The number is stored with the item, so it stays with its text when rows are added or removed
  // above. A pointer kept this way is not owned by the list.
  l->item(index)->setData(qt::kDataRole, QVariant::fromValue<qlonglong>(value));
  return true;
}

std::intptr_t listData(WindowHandle dialog, int id, int index) {
  QListWidget* l = list(dialog, id);
  if (l == nullptr || index < 0 || index >= l->count()) return 0;
  // An item that was given no number yields 0, just as a wrong index does.
  return static_cast<std::intptr_t>(l->item(index)->data(qt::kDataRole).toLongLong());
}

}  // namespace tav
