// Printing through Qt's printer support: the desktop's default printer, or
// a PDF file when there is none. Qt cannot withdraw a job once its painter
// has begun, and a begun painter prints a first page; so the pages of a
// document are kept as the calls that drew them and handed to Qt only when
// the document ends whole. An aborted or pageless document sends nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <optional>
#include <vector>

#include "platform/print.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/qt/qt_windows.h"

namespace tav {
namespace {

std::string& pdfFolderSetting() {
  static std::string folder;
  return folder;
}

std::function<std::unique_ptr<Printer>()>& factory() {
  static std::function<std::unique_ptr<Printer>()> f;
  return f;
}

// The set-up the user chose in the print dialog, kept for the rest of the run.
struct RunSetup {
  QString printerName;  // empty: the PDF file
  QPageLayout layout;
};
std::optional<RunSetup>& runSetup() {
  static std::optional<RunSetup> setup;
  return setup;
}

// "<folder>/<name>.pdf", or "<name> (2).pdf" and on when that exists: the
// job count starts again every run, and an earlier run's file is kept.
QString pdfPathFor(std::string_view documentName) {
  QString folder = QString::fromStdString(pdfFolderSetting());
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  // A desktop may name a documents folder that was never made.
  QDir().mkpath(folder);
  QString name = qt::fromCp1252(documentName);
  for (QChar& c : name)
    if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) c = u'_';
  if (name.isEmpty()) name = QStringLiteral("Taviolin");
  const QDir dir(folder);
  QString path = dir.filePath(name + QStringLiteral(".pdf"));
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = dir.filePath(name + QStringLiteral(" (%1).pdf").arg(n));
  return path;
}

using Call = std::function<void(DC&)>;

// Measures on the printer and keeps every call of a page for later.
class PageRecorder : public DC {
 public:
  PageRecorder(QPaintDevice* device, Size size) : measure_(nullptr, device, size) {}

  void setSize(Size size) { measure_.setSize(size); }
  std::vector<Call> take() { return std::exchange(calls_, {}); }

  void selectFont(const FontDescription& font) override {
    measure_.selectFont(font);
    keep([font](DC& dc) { dc.selectFont(font); });
  }
  TextMetrics textMetrics() override { return measure_.textMetrics(); }
  Size textExtent(std::string_view text) override { return measure_.textExtent(text); }
  void setTextColor(Color c) override {
    keep([c](DC& dc) { dc.setTextColor(c); });
  }
  void setBackgroundColor(Color c) override {
    keep([c](DC& dc) { dc.setBackgroundColor(c); });
  }
  void setBackgroundMode(BackgroundMode m) override {
    keep([m](DC& dc) { dc.setBackgroundMode(m); });
  }
  void textOut(int x, int y, std::string_view text) override {
    keep([x, y, t = std::string(text)](DC& dc) { dc.textOut(x, y, t); });
  }
  void selectPen(const Pen& p) override {
    keep([p](DC& dc) { dc.selectPen(p); });
  }
  void selectBrush(const Brush& b) override {
    keep([b](DC& dc) { dc.selectBrush(b); });
  }
  void moveTo(int x, int y) override {
    keep([x, y](DC& dc) { dc.moveTo(x, y); });
  }
  void lineTo(int x, int y) override {
    keep([x, y](DC& dc) { dc.lineTo(x, y); });
  }
  void rectangle(const Rect& r) override {
    keep([r](DC& dc) { dc.rectangle(r); });
  }
  void fillRect(const Rect& r, Color c) override {
    keep([r, c](DC& dc) { dc.fillRect(r, c); });
  }
  void setWindowOrigin(Point o) override {
    origin_ = o;
    keep([o](DC& dc) { dc.setWindowOrigin(o); });
  }
  Point windowOrigin() override { return origin_; }
  void setClip(const Rect& r) override {
    keep([r](DC& dc) { dc.setClip(r); });
  }
  void clearClip() override {
    keep([](DC& dc) { dc.clearClip(); });
  }
  bool drawImage(int x, int y, std::string_view name) override {
    if (measure_.imageSize(name) == Size{}) return false;
    keep([x, y, n = std::string(name)](DC& dc) { dc.drawImage(x, y, n); });
    return true;
  }
  Size imageSize(std::string_view name) override { return measure_.imageSize(name); }
  int pixelsPerInchX() override { return measure_.pixelsPerInchX(); }
  int pixelsPerInchY() override { return measure_.pixelsPerInchY(); }
  Size deviceSize() override { return measure_.deviceSize(); }

  bool recording = false;  // inside a page: outside one, drawing is dropped

 private:
  void keep(Call call) {
    if (recording) calls_.push_back(std::move(call));
  }
  qt::QtPainterDC measure_;
  std::vector<Call> calls_;
  Point origin_;
};

class QtPrinter : public Printer {
 public:
  // `path` non-empty: a PDF-file printer that writes there.
  explicit QtPrinter(const QString& path = {})
      : printer_(QPrinter::HighResolution), recorder_(&printer_, {}), fixedPath_(path) {
    const QPrinterInfo desktop = QPrinterInfo::defaultPrinter();
    if (!path.isEmpty()) {
      usePdf();
    } else if (const std::optional<RunSetup>& setup = runSetup()) {
      if (setup->printerName.isEmpty())
        usePdf();
      else
        printer_.setPrinterName(setup->printerName);
      printer_.setPageLayout(setup->layout);
    } else if (!desktop.isNull()) {
      printer_.setPrinterName(desktop.printerName());
    } else {
      usePdf();
    }
  }

  PrinterInfo info() override {
    PrinterInfo i;
    i.name = isPdf() ? std::string("PDF file") : qt::toCp1252(printer_.printerName());
    const QRect paper = printer_.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer_.pageRect(QPrinter::DevicePixel).toRect();
    i.paperWidth = paper.width();
    i.paperHeight = paper.height();
    i.pageWidth = page.width();
    i.pageHeight = page.height();
    i.dotsPerInchX = printer_.logicalDpiX();
    i.dotsPerInchY = printer_.logicalDpiY();
    return i;
  }

  bool setup(WindowHandle owner) override {
    if (qt::UiHooks* hooks = qt::uiHooks(); hooks != nullptr && hooks->printerSetup)
      return hooks->printerSetup(owner);
    qt::WindowRecord* r = qt::record(owner);
    QPrintDialog dialog(&printer_, r != nullptr ? r->widget->window() : nullptr);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const RunSetup before{isPdf() ? QString() : printer_.printerName(), printer_.pageLayout()};
    if (dialog.exec() != QDialog::Accepted) {
      if (before.printerName.isEmpty())
        usePdf();
      else
        printer_.setPrinterName(before.printerName);
      printer_.setPageLayout(before.layout);
      return false;
    }
    if (isPdf()) printer_.setResolution(300);
    // The dialog's own file name would be written over by every job.
    if (isPdf() && fixedPath_.isEmpty()) printer_.setOutputFileName({});
    runSetup() = RunSetup{isPdf() ? QString() : printer_.printerName(), printer_.pageLayout()};
    return true;
  }

  bool startDocument(std::string_view name) override {
    if (open_) return false;
    open_ = true;
    name_ = std::string(name);
    pages_.clear();
    recorder_.setSize(pageSize());
    return true;
  }

  bool startPage() override {
    if (!open_ || recorder_.recording || !keepGoing()) return false;
    recorder_.recording = true;
    return true;
  }

  bool endPage() override {
    if (!open_ || !recorder_.recording) return false;
    recorder_.recording = false;
    pages_.push_back(recorder_.take());
    return keepGoing();
  }

  bool endDocument() override {
    if (!open_) return false;
    if (recorder_.recording) endPage();
    open_ = false;
    std::vector<std::vector<Call>> pages = std::exchange(pages_, {});
    if (pages.empty()) return true;
    return sendPages(pages);
  }

  // Also while the pages are handed over (the program ends from the abort
  // callback): Qt's job is aborted and the part file goes at once.
  void abortDocument() override {
    open_ = false;
    recorder_.recording = false;
    recorder_.take();
    pages_.clear();
    if (!std::exchange(sending_, false)) return;
    printer_.abort();
    if (!part_.isEmpty()) QFile::remove(part_);
  }

  DC& dc() override { return recorder_; }

 private:
  bool isPdf() const { return printer_.outputFormat() == QPrinter::PdfFormat; }
  void usePdf() {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(300);
  }
  Size pageSize() {
    const QRect page = printer_.pageRect(QPrinter::DevicePixel).toRect();
    return {page.width(), page.height()};
  }

  // Hands the pages to Qt, asking the abort callback between them. A PDF is
  // written beside its place and put there only when whole.
  bool sendPages(const std::vector<std::vector<Call>>& pages) {
    printer_.setDocName(qt::fromCp1252(name_));
    QString target;
    part_.clear();
    if (isPdf()) {
      target = fixedPath_.isEmpty() ? pdfPathFor(name_) : fixedPath_;
      part_ = target + QStringLiteral(".part");
      printer_.setOutputFileName(part_);
    }
    QPainter painter;
    if (!painter.begin(&printer_)) return false;
    sending_ = true;
    bool whole = true;
    for (std::size_t i = 0; i < pages.size() && whole; ++i) {
      if (i > 0 && (!keepGoing() || !sending_ || !printer_.newPage())) {
        whole = false;
        break;
      }
      // Every page starts with a fresh drawing state.
      qt::QtPainterDC dc(&painter, &printer_, pageSize());
      painter.save();
      for (const Call& call : pages[i]) call(dc);
      painter.restore();
    }
    if (!whole) printer_.abort();
    const bool ended = painter.end() && whole;
    sending_ = false;
    if (isPdf()) {
      const QString part = std::exchange(part_, {});
      if (!ended) {
        QFile::remove(part);
        return false;
      }
      QFile::remove(target);
      return QFile::rename(part, target);
    }
    return ended;
  }

  QPrinter printer_;
  PageRecorder recorder_;
  QString fixedPath_;
  bool open_ = false;
  std::string name_;
  std::vector<std::vector<Call>> pages_;
  bool sending_ = false;  // the pages are being handed to Qt, and not withdrawn
  QString part_;          // the PDF being written beside its place, while it is
};

}  // namespace

std::unique_ptr<Printer> openDefaultPrinter() {
  if (factory()) return factory()();
  return std::make_unique<QtPrinter>();
}

std::unique_ptr<Printer> openPdfPrinter(const std::string& path) {
  return std::make_unique<QtPrinter>(QString::fromStdString(path));
}

void setPdfFolder(const std::string& folder) {
  pdfFolderSetting() = folder;
}

void setPrinterFactory(std::function<std::unique_ptr<Printer>()> f) {
  factory() = std::move(f);
}

}  // namespace tav
