/*
 * Switches a tabbed view: the page at the index and its tab's mark become active, the others
 * inactive; an index outside the list leaves no page active.
 */
#include "engine/ui/Pager.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Pager::Describe(TypeBuilder<Pager>& type) {
    type.Field("pages", &Pager::pages).Method("Show", &Pager::Show);
}

void Pager::Show(int index) {
    for (int i = 0; i < pages.Count(); ++i) {
        pages[i]->SetActive(i == index);
        GetNode()->Child(i)->Child("Selected")->SetActive(i == index);
    }
}

}  // namespace engine
