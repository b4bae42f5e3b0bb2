/*
 * Holds the fixed table of toolbar icons and looks a row up by icon. Each row gives an icon's
 * picture resource, status-line text, whether it acts on release, and whether it needs a file in
 * memory. The table is built once, on the first call, as a function-local static. The references
 * handed out therefore stay valid for the rest of the program.
 */
#include "mainwindow/tool_icons.h"

namespace gorvane {

// Every caller shares the same vector, so nothing may rely on changing it.
const std::vector<ToolIconSpec>& toolIconSpecs() {
    // Rows are listed in the order the header gives as left to right. New, Open, Append, Save and
    // Branch are the rows that act on the release of any button; all the others act on a left
    // click. New, Open, Quit, tree options, name option, printer, page setup and toolbar help need
    // no file in memory. Those icons can therefore be used before anything is loaded. The
    // relationship, tree and chart rows mention a double-click in their status text; that is
    // handled through the icon's double-click signal, not through these flags.
    static const std::vector<ToolIconSpec> specs = {
        {ToolIcon::New, ":/icons/new.svg", "Start Data Input for a New File", true, false},
        {ToolIcon::Open, ":/icons/open.svg", "Open existing GEDCOM file", true, false},
        {ToolIcon::Append, ":/icons/append.svg", "Open existing file and append to data already in memory", true,
         true},
        {ToolIcon::Save, ":/icons/save.svg", "Save data (and option selections) to GEDCOM file on disk", true, true},
        {ToolIcon::Undo, ":/icons/undo.svg", "Undo the last change (Ctrl+Z)", false, true},
        {ToolIcon::Redo, ":/icons/redo.svg", "Redo the last change undone (Ctrl+Y)", false, true},
        {ToolIcon::Branch, ":/icons/branch.svg",
         "Save data on a family branch to file on disk - you will be prompted for name of 'root' person", true, true},
        {ToolIcon::Quit, ":/icons/quit.svg", "Quit program (with opportunity to save data if it has changed)", false,
         false},
        {ToolIcon::AddPerson, ":/icons/add_person.svg", "Add details of a new individual to database", false, true},
        {ToolIcon::FamilyGroup, ":/icons/family_group.svg", "Link individuals to form a new family group", false,
         true},
        {ToolIcon::IdList, ":/icons/id_list.svg", "Display individuals in numeric order", false, true},
        {ToolIcon::AlphaList, ":/icons/alpha_list.svg", "Display individuals in alphabetic order", false, true},
        {ToolIcon::IndexList, ":/icons/index_list.svg",
         "Print list of individuals in the database on the selected printer", false, true},
        {ToolIcon::Relationship, ":/icons/relationship.svg",
         "Search for relationship between individuals (Double click to search from same first person as last "
         "search)",
         false, true},
        {ToolIcon::AllRelationships, ":/icons/all_relationships.svg",
         "Search for every relationship between two individuals, nearest first (Double click to search from same "
         "first person as last search)",
         false, true},
        {ToolIcon::TraditionalTree, ":/icons/tree.svg",
         "Display traditional family tree - you will be prompted for subject's name  (Double click to re-display "
         "last tree)",
         false, true},
        {ToolIcon::PrintTree, ":/icons/print_tree.svg", "Print traditional family tree on selected printer", false,
         true},
        {ToolIcon::CompactChart, ":/icons/compact.svg",
         "Display compact descendants chart - you will be prompted for subject's name  (Double click to re-display "
         "last tree)",
         false, true},
        {ToolIcon::PrintCompact, ":/icons/print_compact.svg", "Print compact descendants chart on selected printer",
         false, true},
        {ToolIcon::AncestryChart, ":/icons/ancestry.svg",
         "Display ancestry chart - you will be prompted for subject's name (Double click to re-display last chart)",
         false, true},
        {ToolIcon::PrintAncestry, ":/icons/print_ancestry.svg", "Print ancestry chart on selected printer", false,
         true},
        {ToolIcon::Addresses, ":/icons/addresses.svg", "Display list of addresses and phone numbers", false, true},
        {ToolIcon::TreeOptions, ":/icons/tree_options.svg", "Select items/options to be included on charts and trees",
         false, false},
        {ToolIcon::NameOption, ":/icons/name_option.svg", "Select/Activate Foreign/Religious Name option", false,
         false},
        {ToolIcon::Printer, ":/icons/printer.svg", "Printer setup - Choose Printer, Paper Size and Orientation", false,
         false},
        {ToolIcon::PageSetup, ":/icons/page_setup.svg",
         "Page Setup - Select Margins, Font, Font Sizes and Colours for printed output", false, false},
        {ToolIcon::ToolbarHelp, ":/icons/help.svg", "Help about the toolbar icons", false, false},
    };
    return specs;
}

// Linear search over the table, which is short enough that this costs little per lookup.
const ToolIconSpec& toolIconSpec(ToolIcon icon) {
    for (const auto& spec : toolIconSpecs()) {
        if (spec.icon == icon) return spec;
    }
    // An icon with no row falls back to the first row, so the caller gets New's picture, text and
    // flags instead of an error.
    return toolIconSpecs().front();
}

}  // namespace gorvane
