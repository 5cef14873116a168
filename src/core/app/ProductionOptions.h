#pragma once

#include <vector>

namespace kestrix {

// How a production option's menu item changes its setting.
enum class OptionKind {
    Toggle,            // stores the opposite of the current check mark
    ToggleOnByDefault, // a Toggle that counts as checked until it is first set
    ShowTimesToggle,   // "0" becomes "1", anything else "0"
    NumberDialogue,    // numbers or erases all dialogue
    Choice,            // one of several numbered items ("1", "2", "3")
    Reflected,         // shown here, changed by a report's own options
};

struct ProductionOption {
    const char* handler;  // the menu command
    const char* key;      // the production setting
    OptionKind kind;
    const char* menuTitle;
};

// Every option of the production menus, in menu order.
const std::vector<ProductionOption>& productionOptions();
const ProductionOption* findProductionOption(const char* key);

}  // namespace kestrix
