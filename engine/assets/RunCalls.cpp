/*
 * Wires the calls to a local event, as for an event in a file, then raises it once. An unknown
 * method therefore throws before any call has run.
 */
#include "engine/assets/RunCalls.h"

#include "engine/assets/loader/Calls.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {

void RunCalls(std::string_view calls) {
    Delegate<> event;
    const detail::Place place{std::make_shared<const std::string>("call"), 1};
    detail::WireCalls(Value::Of(event), calls, place, detail::NodeFinder(), Scene::Root());
    event();
}

}  // namespace engine
