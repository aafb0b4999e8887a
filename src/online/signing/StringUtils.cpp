/*
 * Draws characters one by one and keeps those not yet in the text.
 */
#include "online/signing/StringUtils.h"

#include <stdexcept>

#include "engine/base/Random.h"

namespace game {

std::string StringUtils::Draw(std::string_view alphabet, int length) {
    // Without this check the loop would run out of unused characters and never end.
    if (length > std::ssize(alphabet)) throw std::invalid_argument("the alphabet has too few characters");
    const std::size_t last = alphabet.size() - 1;
    std::string text;
    while (std::ssize(text) < length) {
        // Waiting for the last character to be drawn would take millions of tries.
        if (text.size() == last && text.find(alphabet.back()) == text.npos) return text + alphabet.back();
        // Truncation makes the last index need a roll of exactly 1: with 36 characters, 0.99 * 35
        // gives index 34.
        const float place = engine::Random::Range(0.0f, 1.0f) * static_cast<float>(last);
        const char drawn = alphabet[static_cast<std::size_t>(place)];
        if (text.find(drawn) == text.npos) text += drawn;
    }
    return text;
}

}  // namespace game
