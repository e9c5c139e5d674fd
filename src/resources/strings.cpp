/*
 * Holds the numbered texts as one constant table and finds a text by its number with a binary
 * search. The search is correct only while the table is in ascending order, so the order is
 * checked during compilation and a misplaced row stops the build. Nothing is set up at run time
 * and nothing is modified, so the lookup needs no earlier call. A number without a row gives an
 * empty view rather than an error, which the caller has to allow for.
 */
#include "resources/strings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace tav::res {
namespace {

// One row of the table. Both members can be built by the compiler, which is what lets kStrings be
// constexpr and its order be tested by a static_assert. Adding a member whose construction needs
// run-time work would break both.
struct Entry {
  // The sort key of the table. It must rise from row to row, but gaps are allowed: 34 is followed
  // by 36, and 275 by 350. A new text goes at the place its number demands, even when that
  // separates it from the texts it belongs with.
  int id;
  // A view of a string literal, so it owns nothing and never dangles. Texts with % fields are
  // filled in printf fashion, and the arguments must agree with the fields in number, order and
  // type; the compiler cannot check this against the table. Text 350, for example, takes two
  // integers, the count first: 3 and 7 give "3 links could not be made: person 0007 has 20
  // events". Rewording a text must keep its fields in order. showMessage fills in nothing, so it
  // suits only texts without fields.
  std::string_view text;
};

// The numbered texts of the program: messages, prompts, titles, hints and formats. Texts that
// belong together are often far apart in numbering; numbers without an entry are unused.
// messages.h names each entry.
constexpr Entry kStrings[] = {
    // Opening, creating and writing the data file
    {7, "The specified file could not be opened"},
    {8, "Insufficient memory"},
    {9, "This is not a Taviolin data file"},
    {10, "An error occurred reading from disk"},
    {11, "Failed to create the file"},
    {12, "An error occurred writing to disk"},

    // Overwrite warning: 14 is shown straight after 13
    {13, "The specified file already exists,\n"},
    {14, "if you continue it will be overwritten"},

    {15, "Failed to create window"},
    {16, "Invalid value for maximum no.of people"},
    {17, "Invalid value for maximum no.of events"},
    {18, "A seek error occurred on the data file"},
    {19, "A title must be supplied"},
    {20, "This person's details will be erased"},
    {21, "This event will be erased "},
    {22, "A surname must be supplied"},

    // Month names
    {23, "January"},
    {24, "February"},
    {25, "March"},
    {26, "April"},
    {27, "May"},
    {28, "June"},
    {29, "July"},
    {30, "August"},
    {31, "September"},
    {32, "October"},
    {33, "November"},
    {34, "December"},

    {36, "The date is incorrect"},
    {37, "Failed to create the event"},
    {38, "There are too many events for this person"},
    {39, "There are no free event slots in the file"},
    {40, "Select the parent of %s"},
    {41, "Select the spouse of %s"},
    {42, "You must specify at least %d people"},
    {43, "You must specify at least %d events"},
    {44, "The date separator character is invalid"},
    {45, "The default century is invalid"},
    {46, "Integrity check results"},
    {47, "Data check results"},
    {48, "No marriage has been selected"},
    {49, "No suitable printer is available"},
    {50, "No suitable printer font is available"},
    {51, "Failed to re-open the GEDCOM file"},
    {52, "There is not enough room in the Taviolin file"},

    // Check reports; the error window puts "Person %d " or "Event %d " before most of them
    {64, "Too many errors found, the check has been abandoned"},
    {65, "has reference number mismatch"},
    {66, "has incorrect value for the sex code"},
    {67, "is after the last recorded person"},
    {68, "has data but no surname"},
    {69, "has incorrect value for the type code"},
    {70, "is after the last recorded event"},
    {71, "has data but no event type"},
    {72, "has a corrupt person list"},
    {73, "specifies a blank person entry"},
    {74, "specifies an invalid person entry"},

    // Reading records
    {75, "An error occurred attempting to read person %d"},
    {76, "An error occurred attempting to read an event record"},
    {77, "Failed to locate person record"},
    {78, "Failed to locate event record"},

    // Check reports
    {80, "is of unknown sex"},
    {81, "has no forenames"},
    {82, "has birth details with no date"},
    {83, "has baptism details with no date"},
    {84, "has marriage details with no date"},
    {85, "has death details with no date"},
    {86, "has no associated people"},
    {87, "was married to an unknown partner"},
    {88, "has birth details with no parents"},
    {89, "has birth details with only one parent"},
    {90, "is not related to any other person"},
    {91, "died before being born"},
    {92, "was baptised before being born"},
    {93, "was baptised after death"},
    {94, "was married before being born"},
    {95, "was married after death"},

    // Reference-number range of the list print dialogs
    {97, "The first reference number is incorrect"},
    {98, "The last reference number is incorrect"},
    {99, "The last ref. number is greater than the first"},

    // Settings file sections
    {101, "Recently Used Files"},
    {102, "Initial Defaults"},

    {104, "Taviolin data file$*.kvb$$"},
    {105, "The specified directory does not exist"},
    {107, "is an event with too many people"},
    {108, "Create new Taviolin file"},
    {109, "The count of used people slots was wrong"},
    {110, "The count of used event slots was wrong"},
    {111, "The maximum number of people for this database has been reached"},
    {112, "Inconsistent data, please run an integrity check"},

    // Check reports
    {113, "was a parent before being born"},
    {114, "was a parent after death"},
    {115, "has inconsistent birth year, it will be corrected"},
    {116, "has inconsistent death year, it will be corrected"},

    // Backup
    {117, "Cannot backup this file name"},
    {118, "Failed to create the backup file"},
    {119, "Write failure on the backup file"},

    {120, "Select the person whose ancestors you want"},
    {121, "The database file is corrupt"},
    {122, "The person has no recorded ancestors"},
    {123, "All fonts have been reset to their defaults"},
    {124, "Select a person from the list"},
    {125, "Select a person and double-click to show or edit details"},
    {126, "Select an event and double-click to show details"},
    {127, "The ancestor chart 'generations' value is invalid"},
    {128, "The descendant chart 'generations' value is invalid"},

    // Check reports
    {129, "has parents of the same sex"},
    {130, "is married to someone of the same sex"},
    {131, "refers to people with incompatible dates"},

    {132, "Select the person whose descendant chart you wish to see"},
    {133, "The person has no recorded descendants"},
    {134, "Failed to obtain module version data"},

    // Charts
    {135, "There are ancestors whose sex has not been recorded"},
    {136, "Sorry, the person has too many descendants"},
    {137, "Too many generations (program error)"},

    {138, "Printer driver could not be loaded"},
    {139, "Invalid percentage value"},
    {140, "Invalid border value"},

    // Print progress texts
    {141, "Printing descendant chart"},
    {142, "Printing ancestor chart"},
    {143, "Printing person list"},
    {144, "Printing events"},
    {145, "Printing error list"},
    {146, "Printing person %04d"},

    {147, "There are no people on file"},
    {148, "Printing index"},
    {149, "Printing event %04d"},
    {150, "No matching names found"},
    {151, "Select a person and double-click to show details"},
    {152, "Printing selected people"},
    {153, "Invalid reference number"},
    {154, "The person has no recorded children"},
    {155, "The person has no recorded parents"},
    {156, "There is no record of any marriages"},
    {157, "Enter name to search for"},
    {158, "No matching names found"},
    {159, "unknown person"},
    {160, "Unknown event type for"},
    {161, "You should allow for more events than people"},
    {162, "Print ancestors of %s"},
    {163, "Print descendants of %s"},
    {164, "An error occurred finding the ancestors"},
    {165, "An error occurred finding the descendants"},

    // Extract
    {166, "Select person for ancestors extract"},
    {167, "Select person for descendants extract"},
    {168, "A file name must be supplied"},
    {169, "The person does not exist"},
    {170, "Please select a person"},
    {171, "There are no people to extract"},
    {172, "Extract file is too small to hold the people selected"},
    {173, "Extract file is too small to hold the events selected"},
    {174, "Copied %d people and %d events"},

    {175, "Select a line and double-click to show details"},
    {176, "Open a Taviolin file"},
    {177, "File backed up to %s"},
    {178, "has no birth details"},
    {179, "The person has no recorded brothers or sisters"},
    {180, "Print relations of %s"},
    {181, "The person has no recorded relations"},

    // Relations list and extract
    {182, "Select descendants of %s"},
    {183, "Ancestors of %s"},
    {184, "Descendants of %s"},
    {185, "Relations of %s"},

    {186, "Person %04d can not be selected"},
    {188, "An error occurred finding the descendants"},
    {189, "Select a person and double-click to show details"},
    {190, "Printing relations"},
    {191, "The person already has two parents"},
    {192, "%s - create %s of person"},
    {193, "Click here or enter F1 for information or help"},

    // Going to, creating and linking relatives
    {195, "Please select an entry from the list"},
    {196, "Spouse would be same sex"},
    {197, "Already siblings"},
    {198, "Can not be siblings"},
    {199, "Neither person has recorded parents"},

    {200, "%s  -  direct relations of %s"},
    {201, "Window is too large - reduce size of chart font"},

    // GEDCOM files
    {202, "PAF GEDCOM file$*.ged$$"},
    {203, "Create GEDCOM extract file"},
    {204, "Open GEDCOM import file"},
    {205, "This is not a GEDCOM file"},

    {206, "The current Taviolin file is not empty"},
    {207, "Are you sure you want to exit from Taviolin?"},
    {208, "Printing relations of person"},

    // Notes storage
    {209, "An error occurred reading the notes"},
    {210, "The notes lines are corrupt!"},
    {211, "An error occurred erasing the notes"},
    {212, "An error occurred writing the notes"},
    {213, "Failed to reposition on last free note line"},
    {214, "An error occurred reading the last free note line"},
    {215, "An error occurred rewriting the last free note line"},
    {216, "An error occurred repositioning on a free note line"},
    {217, "An error occurred reading the first free note line"},
    {218, "The notes pointers are corrupt!"},
    {219, "Failed while repositioning at end of file"},
    {220, "Failed while appending notes to the file"},

    // Check reports about notes
    {221, "has missing lines of notes"},
    {222, "has unreadable lines of notes"},

    {223, "This file was created with a different version of Taviolin"},

    // Check reports about notes
    {225, "The pointer to the last note line was incorrect"},
    {226, "Corrupt unused note lines found"},
    {227, "Unlinked note lines found"},

    // Extract file
    {231, "Failed to close and re-open the file"},
    {232, "Failed to re-read a person record"},
    {233, "Failed to re-read an event record"},
    {234, "Can't use the specified file"},

    {235, "GEDCOM Data"},
    {236, "The free notes lines are corrupt"},
    {237, "Do you want Taviolin to try to correct any errors found?"},
    {238, "There are more than 40 lines of notes"},
    {240, "The settings could not be saved"},
    {250, "The slot counts in this file's header do not fit the file"},

    {260, "The specified file is in use by another program"},
    {261, "Notes cannot hold the character U+%04X: nothing was pasted"},

    // Captions of the font-choice dialog, in the order of the font slots
    {270, "Screen font"},
    {271, "Print font"},
    {272, "Print chart font"},
    {273, "Print title font"},
    {274, "Chart font"},
    {275, "Print footer font"},
    {350, "%d links could not be made: person %04d has 20 events"},
    {351, "%d notes were longer than 40 lines and were cut"},
    {352, "%d lines were longer than 255 characters: only their start was kept"},
    {353, "%d records repeat an earlier identifier (first %s): links go to the first"},
    {354, "The GEDCOM file has no TRLR line: what was read before its end is kept"},
    {355, "the GEDCOM file holds %d individuals and %d slots are free"},
};

// Runs while compiling, which is why it is constexpr and takes the table by reference: N is then
// deduced from the array, and the check covers new rows without a count to maintain. Comparing
// neighbours is enough, since if each number is below the next, the first is below all the others.
template <std::size_t N>
constexpr bool idsStrictlyAscending(const Entry (&table)[N]) {
  // Starts at 1 because each step looks back at the row before; starting at 0 would make i - 1
  // wrap round, as the index is unsigned. A table with a single row never enters the loop and
  // counts as ascending.
  for (std::size_t i = 1; i < N; ++i) {
    // The comparison is >= so that it rejects equal numbers as well as falling ones. With rows 13
    // and 14 it is false and the loop goes on; a second row 14 after the first, or a row 35 placed
    // after 36, makes it true and ends the check with false.
    if (table[i - 1].id >= table[i].id) return false;
  }
  return true;
}

// Guards the precondition of the binary search in stringText. Without it, a row in the wrong place
// would still compile, and lookups could miss that row or others near it, depending on which rows
// the search happens to probe. A repeated number would leave its second text unreachable.
static_assert(idsStrictlyAscending(kStrings),
              "string-table entries must be sorted by id, each id once");

}  // namespace

// Takes a plain int instead of a MessageId, so that showNumberedMessage can pass on its int
// parameter and every value, including zero and negatives, has a defined result. The view returned
// refers to a literal and can be kept for as long as the program runs, but code that needs a
// zero-terminated string should copy it into a std::string first, as showNumberedMessage does.
std::string_view stringText(int id) {
  // Kept in a variable because it serves twice: as the limit of the search and as the value that
  // means no row was large enough. It points one past the last row and must not be dereferenced.
  const Entry* const end = std::end(kStrings);
  // Finds the first row whose number is not below id, halving the range at each step. The
  // comparison is given explicitly because the rows are Entry objects and the key is an int;
  // lower_bound calls it with the row first and the key second, so the parameters cannot be
  // swapped. For id 36 it stops at the row numbered 36; for 35, which has no row, it stops at the
  // same place.
  const Entry* const it = std::lower_bound(
      std::begin(kStrings), end, id, [](const Entry& entry, int key) { return entry.id < key; });
  // lower_bound gives a position, not a match, so both tests are needed. For 356 it returns end,
  // because the last row is 355, and for 35 it returns row 36, whose number differs; both yield an
  // empty view. The test for end has to come first, since it->id would otherwise read past the
  // table. Numbers below 7 land on the first row and fail the second test.
  if (it == end || it->id != id) return {};
  return it->text;
}

}  // namespace tav::res
