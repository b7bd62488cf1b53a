// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The members of a JSON object as the text they were written in, so that a
// file written back holds every value exactly as it was read: numbers past 64
// bits or with more digits than a double keeps are not rounded on the way.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember {
    std::string name;   // the key, decoded
    std::string key;    // the key's string token, quotes and escapes as written
    std::string value;  // the value's text, without whitespace outside strings
};

// The text of valid JSON without the whitespace between its tokens.
std::string compactJson(std::string_view json);

// The members of a valid JSON object's text, in file order; a key given twice
// keeps its last value, at the place of its first.
std::vector<JsonMember> jsonMembers(std::string_view object);

// The object of `members`, compact: {"a":1,"b":[2]}.
std::string jsonObjectText(const std::vector<JsonMember>& members);

}  // namespace engine
