/*
 * Checks two texts that are to go into a generated C header, answering with an empty string when a
 * text will do and a whole sentence of explanation when it will not. PrefixProblem builds a file
 * name, an identifier and a macro from the prefix and tests those results, since a valid
 * identifier can still make a reserved name. StorageProblem works in stages: TokenProblem scans
 * the characters, then the trimmed text is tried as an attribute, a keyword and an identifier. The
 * scan has to come first, because IsAttribute counts brackets without checking that they match.
 */
#include "files/StorageWord.h"

#include <algorithm>
#include <iterator>

#include "files/PortableHeader.h"
#include "word/TextForms.h"

namespace nrf {

namespace {

// The characters of the storage: C tokens on one line with balanced
// brackets, and nothing that ends the declaration or the #define.
std::string TokenProblem(std::string_view storage) {
    const std::string quoted = "'" + std::string(storage) + "'";
    // Closing brackets are compared with the last entry, so "([)]" fails at its ")", where a plain
    // count of each kind would let it through.
    std::string open;  // the brackets still open, innermost last
    for (std::size_t i = 0; i < storage.size(); ++i) {
        const char c = storage[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') {
            // j looks for the closing quote. A backslash steps over the character after it, so the
            // \" in "a\"b" does not end the literal. A backslash at the very end carries j past
            // the size, which is why the test below is >= and not ==.
            std::size_t j = i + 1;
            while (j < storage.size() && storage[j] != '"') j += storage[j] == '\\' ? 2u : 1u;
            if (j >= storage.size()) return quoted + " has a string literal with no closing \"";
            // Two question marks in a row are refused because older C and C++ may read them as the
            // start of a trigraph. Reading k + 1 stays in range: k is below j, the index of the
            // closing quote. A tab is allowed between tokens but not in here, as it is below 0x20.
            for (std::size_t k = i + 1; k < j; ++k) {
                const auto v = static_cast<unsigned char>(storage[k]);
                if (v < 0x20 || v >= 0x7F || (storage[k] == '?' && storage[k + 1] == '?'))
                    return quoted + " has a string literal that a header line cannot hold";
            }
            // The loop's own ++i then steps past the closing quote, so brackets and signs inside
            // the literal are not weighed as tokens.
            i = j;
            continue;
        }
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (word || c == ' ' || c == '\t' || c == ',' || c == '.' || c == ':') continue;
        if (c == '(' || c == '[') {
            open += c;
        } else if (c == ')' || c == ']') {
            if (open.empty() || open.back() != (c == ')' ? '(' : '['))
                return quoted + " closes a '" + std::string(1, c) + "' that is not open";
            open.pop_back();
        } else {
            const std::string shown =
                u < 0x20 || u >= 0x7F ? "a control or non-ASCII character" : "'" + std::string(1, c) + "'";
            return quoted + " holds " + shown +
                   ": a storage is C tokens such as PROGMEM, __code or __attribute__((section(\".x\")))";
        }
    }
    // Names just the innermost open bracket: "([a" reports the "[".
    if (!open.empty()) return quoted + " leaves a '" + std::string(1, open.back()) + "' open";
    return "";
}

// The keywords of C23 and C++20, and GNU C's spellings of some: none of
// them places data.
constexpr std::string_view kKeywords[] = {
    "_Alignas",
    "_Alignof",
    "_Atomic",
    "_BitInt",
    "_Bool",
    "_Complex",
    "_Decimal128",
    "_Decimal32",
    "_Decimal64",
    "_Generic",
    "_Imaginary",
    "_Noreturn",
    "_Static_assert",
    "_Thread_local",
    "__alignof__",
    "__asm",
    "__asm__",
    "__attribute",
    "__attribute__",
    "__auto_type",
    "__const",
    "__const__",
    "__declspec",
    "__extension__",
    "__inline",
    "__inline__",
    "__int128",
    "__label__",
    "__restrict",
    "__restrict__",
    "__signed__",
    "__thread",
    "__typeof",
    "__typeof__",
    "__volatile__",
    "alignas",
    "alignof",
    "and",
    "and_eq",
    "asm",
    "auto",
    "bitand",
    "bitor",
    "bool",
    "break",
    "case",
    "catch",
    "char",
    "char16_t",
    "char32_t",
    "char8_t",
    "class",
    "co_await",
    "co_return",
    "co_yield",
    "compl",
    "concept",
    "const",
    "const_cast",
    "consteval",
    "constexpr",
    "constinit",
    "continue",
    "decltype",
    "default",
    "delete",
    "do",
    "double",
    "dynamic_cast",
    "else",
    "enum",
    "explicit",
    "export",
    "extern",
    "false",
    "float",
    "for",
    "friend",
    "goto",
    "if",
    "inline",
    "int",
    "long",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "nullptr",
    "operator",
    "or",
    "or_eq",
    "private",
    "protected",
    "public",
    "register",
    "reinterpret_cast",
    "requires",
    "restrict",
    "return",
    "short",
    "signed",
    "sizeof",
    "static",
    "static_assert",
    "static_cast",
    "struct",
    "switch",
    "template",
    "this",
    "thread_local",
    "throw",
    "true",
    "try",
    "typedef",
    "typeid",
    "typename",
    "typeof",
    "typeof_unqual",
    "union",
    "unsigned",
    "using",
    "virtual",
    "void",
    "volatile",
    "wchar_t",
    "while",
    "xor",
    "xor_eq",
};

// Compares whole words with their case: "CONST" and "static_x" are not keywords.
bool IsKeyword(std::string_view word) {
    return std::find(std::begin(kKeywords), std::end(kKeywords), word) != std::end(kKeywords);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The text without the blanks at its ends.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// "__attribute__", blanks, then "((...))" to the end, with the brackets of
// the text balanced (TokenProblem saw to that): the "((" must close at the
// end, not before.
bool IsAttribute(std::string_view text) {
    // The longer spelling must come first. With "__attribute" tried first, "__attribute__((x))"
    // would leave "__((x))", which does not start with "((" and would be refused.
    for (std::string_view word : {std::string_view("__attribute__"), std::string_view("__attribute")}) {
        if (text.substr(0, word.size()) != word) continue;
        std::string_view rest = Trimmed(text.substr(word.size()));
        // The shortest rest that passes is "(())". A bare "__attribute__" fails here and is
        // reported by StorageProblem as a keyword.
        if (rest.size() < 4 || rest.substr(0, 2) != "((" || rest.substr(rest.size() - 2) != "))")
            return false;
        // For "((a))" the depth runs 1, 2, 2, 1, 0 and reaches 1 and 0 just at the last two
        // characters, so it passes. For "((a)(b))" it is back at 1 at index 3, with more than one
        // character still to come, so it fails. The i > 0 test lets the first "(" itself stand at
        // depth 1.
        int depth = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == '"') {  // a literal's brackets do not count
                for (++i; i < rest.size() && rest[i] != '"'; ++i) i += rest[i] == '\\' ? 1u : 0u;
                continue;
            }
            if (rest[i] == '(' || rest[i] == '[') ++depth;
            if (rest[i] == ')' || rest[i] == ']') --depth;
            // The outer "(" stays open to the last ")", the inner one to the one before.
            if ((depth == 0 && i + 1 < rest.size()) || (i > 0 && depth == 1 && i + 2 < rest.size()))
                return false;
        }
        return true;
    }
    return false;
}

}  // namespace

std::string PrefixProblem(std::string_view prefix) {
    const std::string quoted = "'" + std::string(prefix) + "'";
    // Stands first because the front() and back() calls further down need a character to look at.
    if (!IsCIdentifier(prefix))
        return quoted + " is not a C identifier (a letter or _, then letters, digits and _)";
    // The clocking routine's pins header is the longest name made of it.
    const std::string pins = std::string(prefix) + "_pins.h";
    // "_pins.h" takes 7 bytes, so the longest prefix that fits in 255 has 248.
    if (pins.size() > kMaxFileNameBytes) {
        return "a prefix of " + std::to_string(prefix.size()) + " characters makes the file name " + pins +
               ", longer than the " + std::to_string(kMaxFileNameBytes) + " bytes a file name may have";
    }
    // These two stand for the names made of the prefix: the identifier keeps its case, the macro
    // is in upper case. The tests below look at how such names begin, which the prefix and the "_"
    // after it decide.
    const std::string ident = std::string(prefix) + "_configuration";
    const std::string macro = AsciiUpper(std::string(prefix)) + "_CONFIGURATION_SIZE";
    // A prefix "foo_" gives "foo__configuration", so the message shows the identifier; "_foo"
    // gives "_FOO_CONFIGURATION_SIZE", so it shows the macro.
    if (prefix.front() == '_' || prefix.back() == '_' || prefix.find("__") != std::string_view::npos) {
        return quoted + " makes reserved names such as " + (prefix.back() == '_' ? ident : macro) +
               " (a leading _ or a __ is reserved): use a letter first and no _ at the end or twice";
    }
    // Names the C library keeps for its headers (its future directions): a
    // firmware that includes them may find these names taken.
    constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kUpperOrDigit = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A row matches when the name begins with Start and goes on with one character of Next. "isle"
    // is refused for "isle_configuration" ("is" then "l"), while "is" alone passes, as "_" is not
    // in kLower. "sig" slips by the "SIG" row for the same reason but is caught by "SIG_", since
    // "C" follows.
    static constexpr struct {
        bool Macro;  // checked on the macro name, else on the identifier
        std::string_view Start;
        std::string_view Next;  // the characters that may follow Start
    } kReserved[] = {
        {false, "is", kLower},
        {false, "to", kLower},
        {false, "str", kLower},
        {false, "mem", kLower},
        {false, "wcs", kLower},
        {false, "cnd_", kLower},
        {false, "mtx_", kLower},
        {false, "thrd_", kLower},
        {false, "tss_", kLower},
        {false, "atomic_", kLower},
        {false, "memory_order_", kLower},
        {true, "E", kUpperOrDigit},
        {true, "LC_", kUpper},
        {true, "SIG", kUpper},
        {true, "SIG_", kUpper},
        {true, "FE_", kUpper},
        {true, "TIME_", kUpper},
        {true, "ATOMIC_", kUpper},
        {true, "PRI", "X"},
        {true, "SCN", "X"},
    };
    // The size test comes first so that name[r.Start.size()] is a character of the name. The first
    // matching row words the message: "atomic" is reported by its identifier, not by its macro.
    for (const auto& r : kReserved) {
        const std::string& name = r.Macro ? macro : ident;
        if (name.size() > r.Start.size() && name.compare(0, r.Start.size(), r.Start) == 0 &&
            r.Next.find(name[r.Start.size()]) != std::string_view::npos) {
            return quoted + " makes " + name + ", a name the C library reserves (" + std::string(r.Start) +
                   "...): choose another prefix";
        }
    }
    return "";
}

std::string StorageProblem(std::string_view storage) {
    // Must run before IsAttribute, which relies on balanced brackets and closed literals.
    if (std::string problem = TokenProblem(storage); !problem.empty()) return problem;
    const std::string_view item = Trimmed(storage);
    // An empty or blank storage is allowed: the array is then declared without one.
    if (item.empty() || IsAttribute(item)) return "";
    const std::string quoted = "'" + std::string(storage) + "'";
    constexpr const char* kWhat =
        ": a storage is one identifier such as PROGMEM, __code or __flash, or __attribute__((...))";
    // These three are in kKeywords too, so this test must stay above IsKeyword to give the more
    // helpful message.
    if (item == "const" || item == "__const" || item == "__const__")
        return quoted + " is written by the header already" + std::string(kWhat);
    if (IsKeyword(item)) return quoted + " is a keyword of C or C++" + std::string(kWhat);
    // Catches what has valid tokens but is no single word, such as "PROGMEM far", "12" or an
    // attribute with a word after it.
    if (!IsCIdentifier(item)) return quoted + " is not a storage" + std::string(kWhat);
    return "";
}

}  // namespace nrf
