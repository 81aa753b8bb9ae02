/*
 * Answers the driver's `links` query from the recorder captured by reference, which must outlive
 * the registered handler.
 */
#include "engine/device/link_commands.h"

#include <nlohmann/json.hpp>

namespace engine {

void RegisterLinkCommands(driver::CommandTable& table, const RecordingLinkOpener& links) {
  table.Add("links", [&links](const driver::Arguments& a) {
    if (!a.empty()) return driver::Reply::Error("usage: links");
    return driver::Reply::Ok(nlohmann::json(links.opened).dump());
  });
}

}  // namespace engine
