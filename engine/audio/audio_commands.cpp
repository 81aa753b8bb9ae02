/*
 * Adds the driver's "clip" command. Its handler keeps a reference to the audio device and loads
 * the clip when called, so the device must outlive the table.
 */
#include "engine/audio/audio_commands.h"

#include <cstdio>

namespace engine {

void RegisterAudioCommands(driver::CommandTable& table, AudioDevice& audio) {
  table.Add("clip", [&audio](const driver::Arguments& args) {
    if (args.size() != 1) return driver::Reply::Error("usage: clip PATH");
    const ClipLoad load = audio.LoadClip(args[0]);
    if (!load) return driver::Reply::Error(load.error);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", audio.ClipSeconds(load.clip));
    return driver::Reply::Ok(seconds);
  });
}

}  // namespace engine
