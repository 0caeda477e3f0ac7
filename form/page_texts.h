// The web page's own texts, beside the window's (control_table.h) and the commands' (check/).
#pragma once

#include <string_view>

// What the page says, above the window, when its program cannot run: that this browser cannot,
// shown as written where scripts are turned off and by the page's script on any failure of the
// browser's; or that the site forbids it, where a policy the server sent keeps the page's scripts
// from running, or its program from compiling.
inline constexpr std::string_view kCannotRun =
    "Impossibile: il programma non può funzionare in questo browser. Aggiornalo, oppure apri la "
    "pagina con un altro browser.";
inline constexpr std::string_view kSiteForbids =
    "Impossibile: le impostazioni del sito impediscono al programma di funzionare. Avvisa chi "
    "gestisce il sito.";
