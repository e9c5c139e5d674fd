#pragma once
// Every header of the desktop interface (windows, dialogs, menus, printing,
// common dialogs, the session, the gallery, the screen) includes this first.
// The libraries below the UI (the store, the engines, the rules without a
// window) are compiled with TAV_BELOW_UI, so that using the desktop
// interface there does not compile: they run in the tool and the tests
// without a display.
#ifdef TAV_BELOW_UI
#error "a library below the UI uses the desktop interface; only window code may include it"
#endif
