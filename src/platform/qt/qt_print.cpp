// Printing through Qt's printer support: the desktop's default printer, or
// a PDF file when there is none.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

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

QString pdfPathFor(std::string_view documentName) {
  QString folder = QString::fromStdString(pdfFolderSetting());
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  QString name = qt::fromCp1252(documentName);
  for (QChar& c : name)
    if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) c = u'_';
  if (name.isEmpty()) name = QStringLiteral("Taviolin");
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

class QtPrinter : public Printer {
 public:
  QtPrinter() : printer_(QPrinter::HighResolution), dc_(nullptr, &printer_, {}) {
    const QPrinterInfo desktop = QPrinterInfo::defaultPrinter();
    if (!desktop.isNull()) {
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
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && isPdf()) printer_.setResolution(300);
    return ok;
  }

  bool startDocument(std::string_view name) override {
    if (painter_.isActive()) return false;
    printer_.setDocName(qt::fromCp1252(name));
    if (isPdf() && printer_.outputFileName().isEmpty()) printer_.setOutputFileName(pdfPathFor(name));
    if (!painter_.begin(&printer_)) return false;
    dc_.setPainter(&painter_);
    pages_ = 0;
    return true;
  }

  bool startPage() override {
    if (!painter_.isActive() || !keepGoing()) return false;
    // Beginning the document started the first page.
    if (pages_ > 0 && !printer_.newPage()) return false;
    ++pages_;
    return true;
  }

  bool endPage() override { return painter_.isActive() && keepGoing(); }

  bool endDocument() override {
    if (!painter_.isActive()) return false;
    dc_.setPainter(nullptr);
    return painter_.end();
  }

  void abortDocument() override {
    if (!painter_.isActive()) return;
    dc_.setPainter(nullptr);
    printer_.abort();
    painter_.end();
    if (isPdf()) QFile::remove(printer_.outputFileName());
  }

  DC& dc() override {
    const QRect page = printer_.pageRect(QPrinter::DevicePixel).toRect();
    dc_.setPainter(painter_.isActive() ? &painter_ : nullptr);
    dc_.setSize({page.width(), page.height()});
    return dc_;
  }

 private:
  bool isPdf() const { return printer_.outputFormat() == QPrinter::PdfFormat; }
  void usePdf() {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(300);
  }

  QPrinter printer_;
  QPainter painter_;
  qt::QtPainterDC dc_;
  int pages_ = 0;
};

}  // namespace

std::unique_ptr<Printer> openDefaultPrinter() {
  if (factory()) return factory()();
  return std::make_unique<QtPrinter>();
}

void setPdfFolder(const std::string& folder) { pdfFolderSetting() = folder; }

void setPrinterFactory(std::function<std::unique_ptr<Printer>()> f) { factory() = std::move(f); }

}  // namespace tav
