// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/JsonMembers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Splits the text of a JSON object into members and joins members back into text. Values are never
// parsed, so a number keeps its digits and a nested object its order. jsonMembers() compacts the
// text first, because its scanning expects no space around colons and commas. The scanners match
// quotes and brackets without validating, so the input has to be well-formed.
bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the string token that starts at `at` (its opening quote).
std::size_t stringEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // Steps over the escaped character, so an escaped quote does not end the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The end of the value that starts at `at` in compact text: the first comma
// or closing bracket outside strings at its own depth.
std::size_t valueEnd(std::string_view text, std::size_t at) {
    int depth = 0;
    std::size_t i = at;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            // Strings are jumped whole, so commas and brackets inside them do not count.
            i = stringEnd(text, i);
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            // At depth 0 this bracket closes the enclosing object. In [1,2],"b":3 the comma after
            // 1 is at depth 1 and is passed; the one after the bracket ends the value.
            if (depth == 0) return i;
            --depth;
        }
        if (c == ',' && depth == 0) return i;
        ++i;
    }
    return i;
}

}  // namespace

std::string compactJson(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    std::size_t i = 0;
    while (i < json.size()) {
        if (json[i] == '"') {
            // Copied unchanged, since spaces inside a string are data.
            const std::size_t end = stringEnd(json, i);
            out.append(json.substr(i, end - i));
            i = end;
            continue;
        }
        if (!isJsonSpace(json[i])) out.push_back(json[i]);
        ++i;
    }
    return out;
}

std::vector<JsonMember> jsonMembers(std::string_view object) {
    const std::string text = compactJson(object);
    const std::string_view t = text;
    std::vector<JsonMember> members;
    std::size_t i = t.find('{');
    if (i == std::string_view::npos) return members;
    ++i;
    // An empty object shows its closing bracket here and gives no members.
    while (i < t.size() && t[i] == '"') {
        const std::size_t keyEnd = stringEnd(t, i);
        JsonMember m;
        m.key = std::string(t.substr(i, keyEnd - i));
        // The key keeps its quotes and escapes for writing back; the decoded name is what gets
        // compared, so two spellings of one key match.
        m.name = nlohmann::json::parse(m.key).get<std::string>();
        const std::size_t valueStart = keyEnd + 1;  // past the colon
        const std::size_t end = valueEnd(t, valueStart);
        m.value = std::string(t.substr(valueStart, end - valueStart));
        // A repeated name keeps its first place and takes the last value: {"a":1,"b":2,"a":3}
        // gives a as 3, then b as 2.
        const auto same = std::find_if(members.begin(), members.end(),
                                       [&](const JsonMember& o) { return o.name == m.name; });
        if (same != members.end())
            same->value = std::move(m.value);
        else
            members.push_back(std::move(m));
        // After the last member this steps past the closing bracket instead, which ends the loop.
        i = end + 1;  // past the comma
    }
    return members;
}

std::string jsonObjectText(const std::vector<JsonMember>& members) {
    std::string out = "{";
    for (const JsonMember& m : members) {
        // A length of 1 is the opening bracket alone, so the first member gets no comma.
        if (out.size() > 1) out += ',';
        out += m.key;
        out += ':';
        out += m.value;
    }
    out += '}';
    return out;
}

}  // namespace engine
