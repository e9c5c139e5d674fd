/*
 * Takes the place of the printer through a factory that hands out Device objects, which record
 * documents and pages in the RecordingPrinter and obey the switches a test sets there. A document
 * runs from startDocument through pairs of startPage and endPage to endDocument or abortDocument,
 * and a start or end call out of turn returns false. All pages share one RecordingDC that is
 * emptied after each, so whatever it holds outside a page was drawn at the wrong time. A Device
 * refers to its recorder and must not outlive it.
 */
#include "support/recording_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// The same sheet turned on its side; nothing changes when it lies already.
PrinterInfo landscape(PrinterInfo i) {
  if (i.paperWidth >= i.paperHeight) return i;
  // Resolution turns with the sides: a page of 4800 x 3300 dots at 600 x 300 per inch, 8 x 11
  // inches, becomes 3300 x 4800 at 300 x 600.
  std::swap(i.paperWidth, i.paperHeight);
  std::swap(i.pageWidth, i.pageHeight);
  std::swap(i.dotsPerInchX, i.dotsPerInchY);
  return i;
}

class Device : public Printer {
 public:
  explicit Device(RecordingPrinter& recorder)
      : recorder_(recorder),
        dc_({recorder.info.pageWidth, recorder.info.pageHeight}, recorder.info.dotsPerInchX,
            recorder.info.dotsPerInchY),
        info_(recorder.info) {}
  ~Device() override { checkNothingOffPage("the printer was closed"); }

  PrinterInfo info() override { return info_; }
  bool setup(WindowHandle) override {
    ++recorder_.setups;
    if (!recorder_.setupAnswer) return false;
    if (recorder_.setupTurnsLandscape) {
      // The recorder is turned as well, so printers opened later start in landscape. A second
      // set-up changes nothing more.
      recorder_.info = landscape(recorder_.info);
      info_ = landscape(info_);
      dc_.setDevice({info_.pageWidth, info_.pageHeight}, info_.dotsPerInchX, info_.dotsPerInchY);
    }
    return true;
  }

  bool startDocument(std::string_view name) override {
    if (open() != nullptr) return false;
    recorder_.documents.push_back({std::string(name), {}, End::kOpen});
    if (recorder_.refuseDocument) {
      // A refused document stays in the list, but document_ is not set, so no page can start.
      recorder_.documents.back().end = End::kRefused;
      return false;
    }
    document_ = recorder_.documents.size() - 1;
    return true;
  }

  bool startPage() override {
    // The callback comes last, so it is counted only when a page could start. The document is
    // looked up after it, because the callback may add to the list.
    if (open() == nullptr || inPage_ || !keepGoingRecorded()) return false;
    PrintedDocument& d = *open();
    // Pages count from 1: with refusePage 3, two pages succeed and the third is refused.
    if (recorder_.refusePage > 0 && static_cast<int>(d.pages.size()) + 1 >= recorder_.refusePage)
      return false;
    checkNothingOffPage("a page started");
    d.pages.emplace_back();
    inPage_ = true;
    return true;
  }

  bool endPage() override {
    if (open() == nullptr || !inPage_) return false;
    // The page is recorded before the callback runs, so it is kept even when that cancels.
    closePage();
    return keepGoingRecorded();
  }

  bool endDocument() override {
    PrintedDocument* d = open();
    if (d == nullptr) return false;
    if (inPage_) closePage();
    checkNothingOffPage("the document ended");
    d->end = End::kEnded;
    document_.reset();
    return true;
  }

  void abortDocument() override {
    PrintedDocument* d = open();
    if (d == nullptr) return;
    if (inPage_) closePage();
    // Drops stray drawing without reporting it, unlike endDocument.
    dc_.clear();
    d->end = End::kAborted;
    document_.reset();
  }

  DC& dc() override { return dc_; }

 private:
  // The document being printed; the recorder's list may have grown since.
  PrintedDocument* open() { return document_ ? &recorder_.documents[*document_] : nullptr; }
  void closePage() {
    open()->pages.back() = dc_;
    dc_.clear();
    inPage_ = false;
  }
  // Text is measured outside pages, but nothing is drawn there.
  void checkNothingOffPage(const char* when) {
    if (!inPage_ && !dc_.drawing().empty()) {
      ADD_FAILURE() << "drawn on the printer outside a page (seen when " << when << ")";
      // Keeps the same drawing from being reported twice or ending up in the next page.
      dc_.clear();
    }
  }
  bool keepGoingRecorded() {
    return recorder_.callBack([this] { return keepGoing(); });
  }

  RecordingPrinter& recorder_;
  RecordingDC dc_;
  PrinterInfo info_;
  std::optional<std::size_t> document_;  // its index in the recorder's list
  bool inPage_ = false;
};

}  // namespace

RecordingPrinter::RecordingPrinter() {
  // The factory holds a pointer to this object, so the destructor has to replace it.
  setPrinterFactory([this]() -> std::unique_ptr<Printer> {
    if (!available) return nullptr;
    ++printersOpened;
    return std::make_unique<Device>(*this);
  });
}

RecordingPrinter::~RecordingPrinter() {
  setPrinterFactory({});
}

void RecordingPrinter::cancelAt(int call, std::function<void()> user) {
  cancelCall_ = call;
  user_ = std::move(user);
}

bool RecordingPrinter::callBack(const std::function<bool()>& programs) {
  // Only the callback with exactly this number is affected. Without a user function it cancels at
  // once; with one, that function runs and the program's own answer still decides.
  if (++abortCallbacks == cancelCall_) {
    if (!user_) return false;
    user_();
  }
  return programs();
}

}  // namespace tav::test
