#pragma once
// What every window of the program works with: the main window makes one
// session and hands it to every open... function of a view, so that no view
// keeps globals of its own or needs a longer list of parameters. All of it
// outlives the windows that use it.
#include "platform/host.h"

namespace tav {

class Database;
struct EditingState;
class ErrorList;
class FileSystem;
class PrintJob;
class SettingsStore;
struct PersonNavigation;

struct Session {
  Host& host;
  FileSystem& files;
  SettingsStore& settings;
  Database& db;                 // the one data file, open or not
  PersonNavigation& nav;        // CurrentPerson, GoToRefno and the name search
  ErrorList& errors;            // the reports of the last check, for the error window
  EditingState& editing;        // SummaryPerson, SummaryEvent, the person selection's request
  PrintJob& printing;           // the one print job: abort flag, progress texts, document count
  WindowHandle mainWindow = 0;  // owns the views; their forwarded commands go here
};

}  // namespace tav
