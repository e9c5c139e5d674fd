#pragma once
// The program-wide values of moving among people (CurrentPerson, GoToRefno,
// the person list's search anchor and last name searched), shared by the
// person list and the dialogs it opens.
namespace tav {

struct PersonNavigation;

PersonNavigation& personNavigation();
// A file closed: nobody of it is current any more.
void forgetPersonNavigation();

}  // namespace tav
