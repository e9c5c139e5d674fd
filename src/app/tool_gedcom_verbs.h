#pragma once
// The GEDCOM verbs of taviolin-tool.
namespace tav {

// import FILE.kvb IN.ged [--yes]
int runImport(int argc, char** argv);
// export FILE.kvb OUT.ged [--ancestors R | --descendants R | --relations R]
//        [--submitter S] [--phone P] [--address A] [--comments C]
int runExport(int argc, char** argv);

}  // namespace tav
