#pragma once
// The message box a request makes, apart so that tests can look at it.
#include <QMessageBox>
#include <memory>

#include "platform/host.h"

namespace tav::qt {

std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const MessageRequest& request);
// Our result of the button the box returned.
int resultOf(QMessageBox::StandardButton button, MessageButtons buttons);

}  // namespace tav::qt
