#pragma once
// What screen readers get from the category panels.
//
// A panel's header is a button that is expandable and says whether its
// list is expanded or collapsed; its default action opens or closes the
// panel.  A check list's rows are check boxes: each says whether it is
// ticked, and its default action ticks or unticks it.

namespace geomer {

// Registers the accessible interfaces of headers and check lists with Qt;
// once is enough, later calls do nothing.
void InstallCategoryAccessibility();

}  // namespace geomer
