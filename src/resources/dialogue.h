#pragma once
// Menu command numbers and dialog control numbers, shared by the window and
// dialog procedures and by the templates they are built from. The numbers are
// part of the program's resources and never change; where two dialogs use the
// same number for different controls, each has its own name.

namespace tav {

// ---------------------------------------------------------------------------
// Menu commands. The main window handles them all; view windows handle the
// shared ones (12, 14, 30, 31, 35, 55, 60) themselves and post the view
// commands (40 to 43, 58, 63) to the main window.

// File menu of the main window; 12 is also "Close Window" in every view.
constexpr int CMD_OPEN = 10;
constexpr int CMD_NEW = 11;
constexpr int CMD_CLOSE = 12;
constexpr int CMD_EXIT = 14;
// The four recently used files, File1 to File4, appended at run time.
constexpr int CMD_RECENT_FILE1 = 15;
constexpr int CMD_RECENT_FILE2 = 16;
constexpr int CMD_RECENT_FILE3 = 17;
constexpr int CMD_RECENT_FILE4 = 18;
constexpr int CMD_BACKUP = 19;
constexpr int CMD_DETAILS = 20;
constexpr int CMD_EXTRACT = 22;
constexpr int CMD_CHECK_INTEGRITY = 53;
constexpr int CMD_CHECK_DATA = 54;
constexpr int CMD_IMPORT_GEDCOM = 66;
constexpr int CMD_EXPORT_GEDCOM = 67;

// Help menu of every window.
constexpr int CMD_HELP_USING = 30;
constexpr int CMD_HELP_INTRODUCTION = 31;
constexpr int CMD_ABOUT = 35;

// View commands: open or activate a view window.
constexpr int CMD_PERSON_LIST = 40;
constexpr int CMD_EVENT_LIST = 41;
constexpr int CMD_ANCESTOR_CHART = 42;
constexpr int CMD_DESCENDANT_CHART = 43;
constexpr int CMD_INDEX = 58;
constexpr int CMD_RELATIVE_LIST = 63;

// Options menu of the main window: preferences, the six font slots, line width.
constexpr int CMD_PREFERENCES = 44;
constexpr int CMD_SCREEN_FONT = 45;
constexpr int CMD_PRINT_FONT = 46;
constexpr int CMD_PRINT_CHART_FONT = 47;
constexpr int CMD_PRINT_TITLE_FONT = 48;
constexpr int CMD_CHART_FONT = 49;
constexpr int CMD_PRINT_FOOTER_FONT = 50;
constexpr int CMD_RESET_FONTS = 51;
constexpr int CMD_LINE_WIDTH = 52;

// Commands of the view windows.
constexpr int CMD_PRINT = 55;
constexpr int CMD_ZOOM_IN = 56;  // charts
constexpr int CMD_ZOOM_OUT = 57;
constexpr int CMD_FIND = 59;     // person list and find window
constexpr int CMD_MAIN_WINDOW = 60;
constexpr int CMD_GOTO_REFNO = 61;  // person list
constexpr int CMD_GOTO_NAME = 62;
constexpr int CMD_GOTO_NAME_AGAIN = 64;

// ---------------------------------------------------------------------------
// Dialogs of the application shell.

// FileNewDlgBox: size and title of a new data file.
constexpr int NEWDB_PATH = 101;
constexpr int NEWDB_TITLE = 102;
constexpr int NEWDB_EVENTS = 103;
constexpr int NEWDB_PEOPLE = 104;
constexpr int NEWDB_ESTIMATE = 105;
constexpr int NEWDB_CANCEL = 106;
constexpr int NEWDB_OK = 107;

// DetailsDlgBox: facts of the open file; only the title can be changed.
constexpr int DETAILS_FILE = 241;
constexpr int DETAILS_TITLE = 242;
constexpr int DETAILS_MAX_PEOPLE = 243;
constexpr int DETAILS_MAX_EVENTS = 244;
constexpr int DETAILS_CREATED = 245;
constexpr int DETAILS_CHANGED = 246;
constexpr int DETAILS_PEOPLE = 247;
constexpr int DETAILS_EVENTS = 248;
constexpr int DETAILS_OK = 249;

// OptionsDlgBox: the preferences stored in the data file and the start directory.
constexpr int OPT_SHORT_DATES = 381;
constexpr int OPT_LONG_DATES = 382;
constexpr int OPT_DAY_FIRST = 383;
constexpr int OPT_MONTH_FIRST = 384;
constexpr int OPT_SEPARATOR = 385;
constexpr int OPT_CENTURY = 386;
constexpr int OPT_DIRECTORY = 387;
constexpr int OPT_ANCESTOR_GENERATIONS = 388;
constexpr int OPT_DESCENDANT_GENERATIONS = 389;
constexpr int OPT_INCHES = 390;
constexpr int OPT_CM = 391;
constexpr int OPT_CANCEL = 392;
constexpr int OPT_OK = 393;

// LineWidthDlgBox: one radio button and one painted sample per width 1 to 4.
constexpr int LINEWIDTH_1 = 490;
constexpr int LINEWIDTH_2 = 491;
constexpr int LINEWIDTH_3 = 492;
constexpr int LINEWIDTH_4 = 493;
constexpr int LINEWIDTH_SAMPLE1 = 494;
constexpr int LINEWIDTH_SAMPLE2 = 495;
constexpr int LINEWIDTH_SAMPLE3 = 496;
constexpr int LINEWIDTH_SAMPLE4 = 497;
constexpr int LINEWIDTH_CANCEL = 498;
constexpr int LINEWIDTH_OK = 499;

// AboutDlgBox.
constexpr int ABOUT_TITLE = 161;
constexpr int ABOUT_NOTICE = 163;
constexpr int ABOUT_OK = 166;

// OldVersionDlgBox: a data file of an earlier format was chosen.
constexpr int OLDVER_HELP = 1060;
constexpr int OLDVER_TITLE = 1061;
constexpr int OLDVER_NOTICE = 1062;
constexpr int OLDVER_OK = 1063;

// ---------------------------------------------------------------------------
// Person and event editing.

// PersonDlgBox: one person's own record and the hub to everything about them.
constexpr int PERSON_REFNO = 261;
constexpr int PERSON_MALE = 262;
constexpr int PERSON_FEMALE = 263;
constexpr int PERSON_UNKNOWN_SEX = 264;
constexpr int PERSON_SURNAME = 265;
constexpr int PERSON_FORENAMES = 266;
constexpr int PERSON_NOTES = 267;
constexpr int PERSON_BORN = 268;
constexpr int PERSON_DIED = 269;
constexpr int PERSON_MARRIED = 270;
constexpr int PERSON_BAPTISED = 271;
constexpr int PERSON_BIRTH_DETAILS = 272;
constexpr int PERSON_BAPTISM_DETAILS = 273;
constexpr int PERSON_MARRIAGE_DETAILS = 274;
constexpr int PERSON_DEATH_DETAILS = 275;
constexpr int PERSON_COPY_NOTES = 276;
constexpr int PERSON_PASTE_NOTES = 277;
constexpr int PERSON_ANCESTOR_CHART = 278;
constexpr int PERSON_DESCENDANT_CHART = 279;
constexpr int PERSON_GOTO = 280;
constexpr int PERSON_CREATE = 281;
constexpr int PERSON_LINK = 282;
constexpr int PERSON_RELATIONS = 283;
constexpr int PERSON_ERASE = 284;
constexpr int PERSON_PRINT = 285;
constexpr int PERSON_OK = 286;

// BirthDlgBox.
constexpr int BIRTH_NAME = 301;
constexpr int BIRTH_DATE = 302;
constexpr int BIRTH_NOTES = 303;
constexpr int BIRTH_PLACE = 304;
constexpr int BIRTH_SOURCE = 305;
constexpr int BIRTH_PARENT1 = 306;
constexpr int BIRTH_PARENT2 = 307;
constexpr int BIRTH_CHANGE_PARENT1 = 308;
constexpr int BIRTH_CHANGE_PARENT2 = 309;
constexpr int BIRTH_COPY_NOTES = 310;
constexpr int BIRTH_PASTE_NOTES = 311;
constexpr int BIRTH_CANCEL = 312;
constexpr int BIRTH_ERASE = 313;
constexpr int BIRTH_PRINT = 314;
constexpr int BIRTH_OK = 315;

// BaptismDlgBox.
constexpr int BAPTISM_NAME = 321;
constexpr int BAPTISM_DATE = 322;
constexpr int BAPTISM_NOTES = 323;
constexpr int BAPTISM_PLACE = 324;
constexpr int BAPTISM_SOURCE = 325;
constexpr int BAPTISM_COPY_NOTES = 326;
constexpr int BAPTISM_PASTE_NOTES = 327;
constexpr int BAPTISM_CANCEL = 328;
constexpr int BAPTISM_ERASE = 329;
constexpr int BAPTISM_PRINT = 330;
constexpr int BAPTISM_OK = 331;

// MarriageDlgBox.
constexpr int MARRIAGE_NAME = 341;
constexpr int MARRIAGE_SPOUSE = 342;
constexpr int MARRIAGE_CHANGE_SPOUSE = 344;
constexpr int MARRIAGE_DATE = 345;
constexpr int MARRIAGE_NOTES = 346;
constexpr int MARRIAGE_PLACE = 347;
constexpr int MARRIAGE_SOURCE = 348;
constexpr int MARRIAGE_COPY_NOTES = 349;
constexpr int MARRIAGE_PASTE_NOTES = 350;
constexpr int MARRIAGE_CANCEL = 351;
constexpr int MARRIAGE_ERASE = 352;
constexpr int MARRIAGE_PRINT = 353;
constexpr int MARRIAGE_OK = 354;

// DeathDlgBox.
constexpr int DEATH_NAME = 361;
constexpr int DEATH_DATE = 362;
constexpr int DEATH_NOTES = 363;
constexpr int DEATH_PLACE = 364;
constexpr int DEATH_SOURCE = 365;
constexpr int DEATH_COPY_NOTES = 366;
constexpr int DEATH_PASTE_NOTES = 367;
constexpr int DEATH_CANCEL = 368;
constexpr int DEATH_ERASE = 369;
constexpr int DEATH_PRINT = 370;
constexpr int DEATH_OK = 371;

// MarSelDlgBox: which of a person's marriages to edit.
constexpr int MARSEL_NAME = 401;
constexpr int MARSEL_LIST = 402;
constexpr int MARSEL_CREATE = 403;
constexpr int MARSEL_CANCEL = 404;
constexpr int MARSEL_VIEW = 405;

// NewPersDlgBox: a new person created from the person selection.
constexpr int NEWPERS_REFNO = 480;
constexpr int NEWPERS_SURNAME = 481;
constexpr int NEWPERS_FORENAMES = 482;
constexpr int NEWPERS_MALE = 483;
constexpr int NEWPERS_FEMALE = 484;
constexpr int NEWPERS_BORN = 485;
constexpr int NEWPERS_DIED = 486;
constexpr int NEWPERS_CANCEL = 488;
constexpr int NEWPERS_OK = 489;

// PersSelDlgBox: choose one person by refno, from the list, or create one.
constexpr int PERSSEL_TITLE = 520;
constexpr int PERSSEL_CREATE = 521;
constexpr int PERSSEL_CREATE_HINT = 522;
constexpr int PERSSEL_NO_ONE = 523;
constexpr int PERSSEL_REFNO = 524;
constexpr int PERSSEL_LIST = 525;  // a "PersSel" control
constexpr int PERSSEL_CANCEL = 526;
constexpr int PERSSEL_SELECT = 527;

// GoRefnoDlgBox and GoNameDlgBox of the person list.
constexpr int GOREFNO_REFNO = 720;
constexpr int GOREFNO_CANCEL = 721;
constexpr int GOREFNO_OK = 722;
constexpr int GONAME_NAME = 730;
constexpr int GONAME_CANCEL = 731;
constexpr int GONAME_OK = 732;

// GoRelDlgBox: which kind of relative to go to.
constexpr int GOREL_NAME = 850;
constexpr int GOREL_LIST = 851;
constexpr int GOREL_PROGRAM_TITLE = 855;
constexpr int GOREL_OK = 856;
constexpr int GOREL_CANCEL = 857;

// GoChildDlgBox, GoParentDlgBox, GoSpouseDlgBox, GoSibDlgBox: the relatives of that kind.
constexpr int GOCHILD_NAME = 555;
constexpr int GOCHILD_LIST = 556;
constexpr int GOCHILD_CANCEL = 557;
constexpr int GOCHILD_OK = 558;
constexpr int GOPARENT_NAME = 561;
constexpr int GOPARENT_LIST = 562;
constexpr int GOPARENT_CANCEL = 563;
constexpr int GOPARENT_OK = 564;
constexpr int GOSPOUSE_NAME = 571;
constexpr int GOSPOUSE_LIST = 572;
constexpr int GOSPOUSE_CANCEL = 573;
constexpr int GOSPOUSE_OK = 574;
constexpr int GOSIB_NAME = 575;
constexpr int GOSIB_LIST = 576;
constexpr int GOSIB_CANCEL = 577;
constexpr int GOSIB_OK = 578;

// CreateRelDlgBox: which kind of relative to create.
constexpr int CREATEREL_NAME = 860;
constexpr int CREATEREL_LIST = 861;
constexpr int CREATEREL_PROGRAM_TITLE = 865;
constexpr int CREATEREL_OK = 866;
constexpr int CREATEREL_CANCEL = 867;

// CrtParentDlgBox: a new parent of the person.
constexpr int CRTPARENT_RELATIVE_OF = 871;
constexpr int CRTPARENT_SURNAME = 872;
constexpr int CRTPARENT_FORENAMES = 873;
constexpr int CRTPARENT_MALE = 874;
constexpr int CRTPARENT_FEMALE = 875;
constexpr int CRTPARENT_BORN = 876;
constexpr int CRTPARENT_DIED = 877;
constexpr int CRTPARENT_OTHER_PARENT = 879;
constexpr int CRTPARENT_CANCEL = 880;
constexpr int CRTPARENT_OK = 881;

// CrtChildDlgBox: a new child of the person.
constexpr int CRTCHILD_RELATIVE_OF = 891;
constexpr int CRTCHILD_SURNAME = 892;
constexpr int CRTCHILD_FORENAMES = 893;
constexpr int CRTCHILD_MALE = 894;
constexpr int CRTCHILD_FEMALE = 895;
constexpr int CRTCHILD_BORN = 896;
constexpr int CRTCHILD_DIED = 897;
constexpr int CRTCHILD_OTHER_CHILDREN = 899;
constexpr int CRTCHILD_CANCEL = 900;
constexpr int CRTCHILD_OK = 901;

// CrtSpouseDlgBox: a new husband or wife of the person.
constexpr int CRTSPOUSE_RELATIVE_OF = 911;
constexpr int CRTSPOUSE_SURNAME = 912;
constexpr int CRTSPOUSE_FORENAMES = 913;
constexpr int CRTSPOUSE_MALE = 914;
constexpr int CRTSPOUSE_FEMALE = 915;
constexpr int CRTSPOUSE_BORN = 916;
constexpr int CRTSPOUSE_DIED = 917;
constexpr int CRTSPOUSE_MARRIED = 918;
constexpr int CRTSPOUSE_OTHER_SPOUSES = 919;
constexpr int CRTSPOUSE_CANCEL = 920;
constexpr int CRTSPOUSE_OK = 921;

// CrtSibDlgBox: a new full brother or sister of the person.
constexpr int CRTSIB_RELATIVE_OF = 931;
constexpr int CRTSIB_SURNAME = 932;
constexpr int CRTSIB_FORENAMES = 933;
constexpr int CRTSIB_MALE = 934;
constexpr int CRTSIB_FEMALE = 935;
constexpr int CRTSIB_BORN = 936;
constexpr int CRTSIB_DIED = 937;
constexpr int CRTSIB_OTHER_SIBLINGS = 939;
constexpr int CRTSIB_CANCEL = 940;
constexpr int CRTSIB_OK = 941;

// LinkToDlgBox: the person to link to.
constexpr int LINKTO_REFNO = 950;
constexpr int LINKTO_FROM_NAME = 951;
constexpr int LINKTO_CREATE = 952;
constexpr int LINKTO_LIST = 953;  // a "LinkSel" control
constexpr int LINKTO_CANCEL = 954;
constexpr int LINKTO_SELECT = 955;

// NewLinkDlgBox: a new person to link to.
constexpr int NEWLINK_REFNO = 960;
constexpr int NEWLINK_SURNAME = 961;
constexpr int NEWLINK_FORENAMES = 962;
constexpr int NEWLINK_MALE = 963;
constexpr int NEWLINK_FEMALE = 964;
constexpr int NEWLINK_BORN = 965;
constexpr int NEWLINK_DIED = 966;
constexpr int NEWLINK_CANCEL = 967;
constexpr int NEWLINK_OK = 968;

// LinkTypeDlgBox: how the two people are related.
constexpr int LINKTYPE_OF_FROM = 970;
constexpr int LINKTYPE_TO_NAME = 971;
constexpr int LINKTYPE_LIST = 972;
constexpr int LINKTYPE_CANCEL = 973;
constexpr int LINKTYPE_OK = 974;

// ShowPersonDlgBox: the person summary.
constexpr int SHOWPERS_REFNO = 530;
constexpr int SHOWPERS_SURNAME = 531;
constexpr int SHOWPERS_FORENAMES = 532;
constexpr int SHOWPERS_BORN = 533;
constexpr int SHOWPERS_DIED = 534;
constexpr int SHOWPERS_NOTES = 535;
constexpr int SHOWPERS_PARENT1 = 536;
constexpr int SHOWPERS_PARENT2 = 537;
constexpr int SHOWPERS_CHILDREN1 = 538;
constexpr int SHOWPERS_CHILDREN2 = 539;
constexpr int SHOWPERS_MALE = 540;
constexpr int SHOWPERS_FEMALE = 542;
constexpr int SHOWPERS_RELATIONS = 544;
constexpr int SHOWPERS_OK = 545;
constexpr int SHOWPERS_CANCEL = 546;
constexpr int SHOWPERS_PRINT = 547;

// ShowEventDlgBox: the event summary.
constexpr int SHOWEVENT_REFNO = 810;
constexpr int SHOWEVENT_DATE = 811;
constexpr int SHOWEVENT_NOTES = 812;
constexpr int SHOWEVENT_LINE1 = 813;
constexpr int SHOWEVENT_LINE2 = 814;
constexpr int SHOWEVENT_LINE3 = 815;
constexpr int SHOWEVENT_SOURCE = 816;
constexpr int SHOWEVENT_PLACE = 817;
constexpr int SHOWEVENT_OK = 818;
constexpr int SHOWEVENT_CANCEL = 819;

// ---------------------------------------------------------------------------
// Lists and relation views.

// FindDlgBox: the text the find window searches for.
constexpr int FIND_TEXT = 690;
constexpr int FIND_CANCEL = 691;
constexpr int FIND_OK = 692;

// IndexDlgBox: scope, form and order of the index.
constexpr int INDEX_LIST = 660;  // an "IndSel" control
constexpr int INDEX_ANCESTORS = 661;
constexpr int INDEX_DESCENDANTS = 662;
constexpr int INDEX_EVERYBODY = 663;
constexpr int INDEX_CHILDREN = 664;
constexpr int INDEX_PARENTS = 665;
constexpr int INDEX_SORT = 666;
constexpr int INDEX_CANCEL = 667;
constexpr int INDEX_OK = 668;

// ShowRelDlgBox: person, kind and order of the relations list.
constexpr int SHOWREL_ANCESTORS = 830;
constexpr int SHOWREL_DESCENDANTS = 831;
constexpr int SHOWREL_RELATIONS = 832;
constexpr int SHOWREL_REFNO = 833;
constexpr int SHOWREL_LIST = 834;  // a "RelSel" control
constexpr int SHOWREL_INCLUDE_SPOUSES = 835;
constexpr int SHOWREL_BY_REFNO = 836;
constexpr int SHOWREL_BY_NAME = 837;
constexpr int SHOWREL_BY_AGE = 838;
constexpr int SHOWREL_CANCEL = 839;
constexpr int SHOWREL_OK = 840;

// Direct relations window: its "RelList" children and its two buttons.
constexpr int DIRRELS_SPOUSES = 1;
constexpr int DIRRELS_CHILDREN = 2;
constexpr int DIRRELS_SIBLINGS = 3;
constexpr int DIRRELS_OK = 4;
constexpr int DIRRELS_PRINT = 5;

// ---------------------------------------------------------------------------
// Print dialogs. Each shows the printer and the paper size and offers the
// printer driver's own set-up ("Change Device Mode").

// PrintLevDlgBox: the person list print-out.
constexpr int PRINTLEV_PRINTER = 430;
constexpr int PRINTLEV_FULL = 431;
constexpr int PRINTLEV_SUMMARY = 432;
constexpr int PRINTLEV_FROM = 433;
constexpr int PRINTLEV_TO = 434;
constexpr int PRINTLEV_DEVICE_MODE = 435;
constexpr int PRINTLEV_WIDTH = 436;
constexpr int PRINTLEV_HEIGHT = 437;
constexpr int PRINTLEV_BY_NAME = 438;
constexpr int PRINTLEV_BY_REFNO = 439;
constexpr int PRINTLEV_BY_AGE = 440;
constexpr int PRINTLEV_NAMES_INCLUDING = 441;
constexpr int PRINTLEV_CANCEL = 442;
constexpr int PRINTLEV_OK = 443;

// PrintEvLevDlgBox: the event list print-out.
constexpr int PRINTEVLEV_PRINTER = 450;
constexpr int PRINTEVLEV_FULL = 451;
constexpr int PRINTEVLEV_SUMMARY = 452;
constexpr int PRINTEVLEV_FROM = 453;
constexpr int PRINTEVLEV_TO = 454;
constexpr int PRINTEVLEV_DEVICE_MODE = 455;
constexpr int PRINTEVLEV_WIDTH = 456;
constexpr int PRINTEVLEV_HEIGHT = 457;
constexpr int PRINTEVLEV_CANCEL = 458;
constexpr int PRINTEVLEV_OK = 459;

// PrintErrDlgBox: the error report.
constexpr int PRINTERR_PRINTER = 470;
constexpr int PRINTERR_DEVICE_MODE = 471;
constexpr int PRINTERR_WIDTH = 472;
constexpr int PRINTERR_HEIGHT = 473;
constexpr int PRINTERR_CANCEL = 474;
constexpr int PRINTERR_OK = 475;

// PrintDescDlgBox: the descendant chart on sheets.
constexpr int PRINTDESC_PRINTER = 581;
constexpr int PRINTDESC_WIDTH = 582;
constexpr int PRINTDESC_HEIGHT = 583;
constexpr int PRINTDESC_TOP = 584;
constexpr int PRINTDESC_BOTTOM = 585;
constexpr int PRINTDESC_LEFT = 586;
constexpr int PRINTDESC_RIGHT = 587;
constexpr int PRINTDESC_DEVICE_MODE = 589;
constexpr int PRINTDESC_HEADERS = 590;
constexpr int PRINTDESC_FOOTERS = 591;
constexpr int PRINTDESC_SIZE = 592;
constexpr int PRINTDESC_CANCEL = 593;
constexpr int PRINTDESC_OK = 594;

// PrintAncestDlgBox: the ancestor chart on sheets.
constexpr int PRINTANCEST_PRINTER = 601;
constexpr int PRINTANCEST_WIDTH = 602;
constexpr int PRINTANCEST_HEIGHT = 603;
constexpr int PRINTANCEST_TOP = 604;
constexpr int PRINTANCEST_BOTTOM = 605;
constexpr int PRINTANCEST_LEFT = 606;
constexpr int PRINTANCEST_RIGHT = 607;
constexpr int PRINTANCEST_DEVICE_MODE = 609;
constexpr int PRINTANCEST_HEADERS = 610;
constexpr int PRINTANCEST_FOOTERS = 611;
constexpr int PRINTANCEST_SIZE = 612;
constexpr int PRINTANCEST_CANCEL = 613;
constexpr int PRINTANCEST_OK = 614;

// PrintPersonDlgBox: the person summary print-out.
constexpr int PRINTPERSON_PRINTER = 621;
constexpr int PRINTPERSON_WIDTH = 622;
constexpr int PRINTPERSON_HEIGHT = 623;
constexpr int PRINTPERSON_DEVICE_MODE = 624;
constexpr int PRINTPERSON_CANCEL = 625;
constexpr int PRINTPERSON_OK = 626;

// PrintIndexDlgBox: the index print-out.
constexpr int PRINTINDEX_PRINTER = 631;
constexpr int PRINTINDEX_WIDTH = 632;
constexpr int PRINTINDEX_HEIGHT = 633;
constexpr int PRINTINDEX_DEVICE_MODE = 634;
constexpr int PRINTINDEX_CANCEL = 635;
constexpr int PRINTINDEX_OK = 636;

// PrintFindDlgBox: the names found.
constexpr int PRINTFIND_PRINTER = 700;
constexpr int PRINTFIND_WIDTH = 701;
constexpr int PRINTFIND_HEIGHT = 702;
constexpr int PRINTFIND_DEVICE_MODE = 703;
constexpr int PRINTFIND_CANCEL = 704;
constexpr int PRINTFIND_OK = 705;

// PrintEventDlgBox: the event summary print-out.
constexpr int PRINTEVENT_PRINTER = 710;
constexpr int PRINTEVENT_WIDTH = 711;
constexpr int PRINTEVENT_HEIGHT = 712;
constexpr int PRINTEVENT_DEVICE_MODE = 713;
constexpr int PRINTEVENT_CANCEL = 714;
constexpr int PRINTEVENT_OK = 715;

// PrintRelDlgBox: the relations list print-out.
constexpr int PRINTREL_PRINTER = 760;
constexpr int PRINTREL_FULL = 761;
constexpr int PRINTREL_DEVICE_MODE = 762;
constexpr int PRINTREL_WIDTH = 763;
constexpr int PRINTREL_HEIGHT = 764;
constexpr int PRINTREL_SUMMARY = 768;
constexpr int PRINTREL_HEADING = 769;
constexpr int PRINTREL_CANCEL = 770;
constexpr int PRINTREL_OK = 771;

// PrintPersRelsDlgBox: the direct relations diagram on one page.
constexpr int PRINTPERSRELS_DEVICE_MODE = 1040;
constexpr int PRINTPERSRELS_PRINTER = 1041;
constexpr int PRINTPERSRELS_WIDTH = 1042;
constexpr int PRINTPERSRELS_HEIGHT = 1043;
constexpr int PRINTPERSRELS_CANCEL = 1044;
constexpr int PRINTPERSRELS_OK = 1045;

// PrintingDlgBox: the modeless progress box of every print job.
constexpr int PRINTING_LINE1 = 141;
constexpr int PRINTING_LINE2 = 142;
constexpr int PRINTING_CANCEL = 143;

// ---------------------------------------------------------------------------
// Data checking.

// CheckDlgBox: the level of the data check.
constexpr int CHECK_FULL = 410;
constexpr int CHECK_STANDARD = 411;
constexpr int CHECK_MINIMUM = 412;
constexpr int CHECK_CANCEL = 413;
constexpr int CHECK_OK = 414;

// ---------------------------------------------------------------------------
// Interchange.

// ExtractDlgBox: the new file, its size and who goes into it.
constexpr int EXTRACT_PATH = 740;
constexpr int EXTRACT_PEOPLE = 741;
constexpr int EXTRACT_EVENTS = 742;
constexpr int EXTRACT_ANCESTORS = 743;
constexpr int EXTRACT_DESCENDANTS = 744;
constexpr int EXTRACT_RELATIONS = 745;
constexpr int EXTRACT_EVERYONE = 746;
constexpr int EXTRACT_TITLE = 747;
constexpr int EXTRACT_CANCEL = 749;
constexpr int EXTRACT_OK = 750;

// ExtDoneDlgBox: what the extract copied.
constexpr int EXTDONE_PATH = 800;
constexpr int EXTDONE_COUNTS = 801;
constexpr int EXTDONE_TITLE = 802;
constexpr int EXTDONE_OK = 803;

// ExtractGCDlgBox: submitter details and selection of the GEDCOM export.
constexpr int EXPORTGC_SUBMITTER = 980;
constexpr int EXPORTGC_PHONE = 981;
constexpr int EXPORTGC_ADDRESS = 982;
constexpr int EXPORTGC_COMMENTS = 983;
constexpr int EXPORTGC_EVERYONE = 984;
constexpr int EXPORTGC_ANCESTORS = 985;
constexpr int EXPORTGC_DESCENDANTS = 986;
constexpr int EXPORTGC_RELATIONS = 987;
constexpr int EXPORTGC_CANCEL = 988;
constexpr int EXPORTGC_OK = 989;

// ExtGCDoneDlgBox: what the GEDCOM export wrote.
constexpr int EXPORTGCDONE_PATH = 1000;
constexpr int EXPORTGCDONE_INDIVIDUALS = 1001;
constexpr int EXPORTGCDONE_FAMILIES = 1002;
constexpr int EXPORTGCDONE_OK = 1003;

// GCHeaderDlgBox: the header of the GEDCOM file about to be imported.
constexpr int IMPORTGC_PATH = 1010;
constexpr int IMPORTGC_SOURCE = 1011;
constexpr int IMPORTGC_DATE = 1012;
constexpr int IMPORTGC_SUBMITTER = 1013;
constexpr int IMPORTGC_ADDRESS1 = 1014;
constexpr int IMPORTGC_ADDRESS2 = 1015;
constexpr int IMPORTGC_COMMENTS1 = 1016;
constexpr int IMPORTGC_COMMENTS2 = 1017;
constexpr int IMPORTGC_PHONE = 1018;
constexpr int IMPORTGC_INDIVIDUALS = 1019;
constexpr int IMPORTGC_CANCEL = 1021;
constexpr int IMPORTGC_OK = 1022;

// LoadGCDoneDlgBox: what the GEDCOM import added.
constexpr int IMPORTGCDONE_PATH = 1030;
constexpr int IMPORTGCDONE_FAMILIES = 1031;
constexpr int IMPORTGCDONE_INDIVIDUALS = 1032;
constexpr int IMPORTGCDONE_OK = 1033;

}  // namespace tav
