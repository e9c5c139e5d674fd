#pragma once
#include <span>
#include <string>

namespace tav {

class Database;

struct ToolVerb {
  const char* name;
  int (*run)(int argc, char** argv);  // the arguments after the verb
};

// Every verb the tool knows.
std::span<const ToolVerb> toolVerbs();

// Opens FILE with the whole open sequence; false when it was refused.
bool openForTool(Database& db, const std::string& file);

// The verbs of tool_check_verbs.cpp.
int runExtract(int argc, char** argv);
int runCheck(int argc, char** argv);
int runIntegrity(int argc, char** argv);
// tool_print_verb.cpp: a print-out to a PDF file.
int runPrint(int argc, char** argv);
// The desktop's printing started on its offscreen platform; false when it
// cannot be.
bool startPrintingWithoutDisplay();
// tool_chart_verb.cpp: a chart's sheets to a PDF file.
int runChart(int argc, char** argv);

}  // namespace tav
