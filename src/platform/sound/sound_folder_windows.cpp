// The installed sound set on Windows: the folder sounds\ beside the program, as the zip and the
// installer lay it out.
#include "platform/program_name.h"
#include "platform/sound/sound_folder.h"

namespace platform {

std::string installed_sound_folder() {
    const std::string folder = program_folder();
    return folder.empty() ? folder : folder + "sounds";
}

}  // namespace platform
