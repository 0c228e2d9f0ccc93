/*
 * Builds the main window's menu tree and its top-level page control as plain data lists. Each
 * MenuSpec names itself and then its parent menu, so top-level menus carry an empty parent and
 * every parent is listed before its items. The File and Edit entries are spelled out. The four
 * Tools submenus are generated in a loop that shares one naming pattern. mainFormLayout returns
 * only the page control and its two empty tab sheets, which other layouts fill.
 */
#include "forms/main_form_layout.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;
using ui::MenuSpec;

std::vector<MenuSpec> mainMenuLayout()
{
    std::vector<MenuSpec> m = {
        {"FileMenu", "", "&File"},
        {"FileNewItem", "FileMenu", "&New", "Ctrl+N"},
        {"FileOpenItem", "FileMenu", "&Open...", "Ctrl+O"},
        {"FileSaveItem", "FileMenu", "&Save", "Ctrl+S"},
        {"FileSaveAsItem", "FileMenu", "Save &As...", "F12"},
        {"ExportSMF", "FileMenu", "&Export MIDI File...", "", true, true, "SMF format0"},
        {"CnvSyx2SMF", "FileMenu", "&Convert Syx to MIDI File...", "", true, true, "SMF format0"},
        {"FileExitItem", "FileMenu", "E&xit", "Alt+F4"},

        {"EditMenu", "", "&Edit"},
        {"Undo", "EditMenu", "&Undo", "Ctrl+Z", false},
        {"CopyC1", "EditMenu", "&Copy", "Ctrl+C"},
        {"Paste", "EditMenu", "&Paste", "Ctrl+V", false},
        {"N9", "EditMenu", "-", "", true, false},
        {"OPCopy", "EditMenu", "Op Copy", "Ctrl+Shift+C", true, false},
        {"OPPaste", "EditMenu", "Op Paste", "Ctrl+Shift+V", false, false},

        {"ToolsMenu", "", "&Tools"},
        {"DataSendMenu", "ToolsMenu", "Data &Send"},
        {"DataRcvMenu", "ToolsMenu", "Data &Receive"},
        {"StoreMenu", "ToolsMenu", "&Store"},
        {"InitMenu", "ToolsMenu", "&Initialize"},
    };
    // The data, store and initialise menus share one shape: performance, the four voices,
    // then (but for Store) system and all.
    struct Group {
        const char* menu;
        const char* prefix;
        bool systemAndAll;
    };
    // Each group adds five or seven items under its menu: "DataSend" gives DataSendPfm,
    // DataSendVc1 to DataSendVc4, DataSendSys and DataSendAll, while Store stops after StoreVc4.
    for (const Group g : {Group{"DataSendMenu", "DataSend", true}, Group{"DataRcvMenu", "DataRcv", true},
                          Group{"StoreMenu", "Store", false}, Group{"InitMenu", "Init", true}}) {
        const std::string p = g.prefix;
        m.push_back({p + "Pfm", g.menu, "&Performance"});
        for (int v = 1; v <= 4; ++v)
            m.push_back({p + "Vc" + std::to_string(v), g.menu, "Voice&" + std::to_string(v)});
        if (g.systemAndAll) {
            m.push_back({p + "Sys", g.menu, "&System"});
            m.push_back({p + "All", g.menu, "&ALL"});
        }
    }
    // Options and Help are appended only after the generated Tools items, so they follow Tools in
    // the menu order.
    m.insert(m.end(), {
                          {"OptionsMenu", "", "&Options"},
                          {"MIDI_config", "OptionsMenu", "&MIDI Interface Setting", "Ctrl+M"},
                          {"VirtualKey", "OptionsMenu", "Virtual MIDI &Keyboard", "Ctrl+K"},
                          {"HelpMenu", "", "&Help"},
                          {"PanicCancel", "HelpMenu", "&Reset ALL Controller"},
                          {"HelpAboutItem", "HelpMenu", "&About..."},
                      });
    return m;
}

std::vector<ControlSpec> mainFormLayout()
{
    return {
        {.kind = ControlKind::PageControl, .name = "RO1V_PageControl",
         .bounds = {0, 0, kMainClientWidth, kMainClientHeight}},
        {.kind = ControlKind::TabSheet, .name = "Pfm_TabSheet", .parent = "RO1V_PageControl", .caption = "Performance"},
        {.kind = ControlKind::TabSheet, .name = "Vc_TabSheet", .parent = "RO1V_PageControl", .caption = "Voice"},
    };
}

}  // namespace qp::forms
