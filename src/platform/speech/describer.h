// What the game tells the speech on request (--speech): the platform asks, the game knows. The game
// registers one with Machine::set_describer while it runs.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What the game tells on request, in Kamenický; an empty text says nothing.
class Describer {
public:
    virtual std::string ways_and_actions() = 0;  // F6: this screen's choices and their keys
    virtual std::string carried() = 0;           // F7
    virtual std::string screen() = 0;            // F8: the current screen read again
    // What a key is taken for, said the moment it comes, before the game reads it (a prompt that reads
    // its answer only once a blink): code is the first code the key puts in the buffer.
    virtual std::string key_taken(std::uint8_t code) = 0;

protected:
    ~Describer() = default;
};

}  // namespace platform
