/*
 * Turns saved class names into class references and back, checks classes that a file names, and
 * adds helpers for text, platform tests and display objects. The `saved...` functions that return
 * a class resolve the name through `stringToClass`, then test its kind and call `refuse` on the
 * value when it does not fit. Nothing is kept between calls; the platform tests ask the host each
 * time.
 */
#include "framework/utils/Utils.h"

#include "framework/display/Screen.h"
#include "framework/utils/VelMath.h"
#include "runtime/Host.h"
#include "runtime/core/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <numbers>

namespace vel::Utils {
namespace {

constexpr std::string_view kClassPrefix = "[class ";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::vector<std::string> split(std::string_view text, char separator)
{
    // Starting with one empty piece means the result is never empty: "" gives one empty string,
    // "a,,b" gives three pieces, and a closing separator adds an empty last one. `getDomain`
    // relies on this when it takes the first piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

void setPlaying(Clip& clip, bool playing, bool self)
{
    if (self && playing)
        clip.play();
    else if (self)
        clip.stop();
    // A child that is not a Clip ends its branch, even when clips lie below it. `self` spares only
    // the outermost clip, since the nested calls pass true.
    for (const auto& child : clip.children()) {
        if (auto* inner = dynamic_cast<Clip*>(child.get()))
            setPlaying(*inner, playing, true);
    }
}

} // namespace

ClassRef stringToClass(std::string_view text)
{
    return ClassRef::named(contains(text, kClassPrefix) ? classRawName(text) : std::string(text));
}

std::string classRawName(std::string_view classText)
{
    const std::size_t prefix = classText.find(kClassPrefix);
    if (prefix == std::string_view::npos)
        throw Error("Function 'Utils.classRawName()' accepts Classes or Strings only!");
    // For "[class Office_GD]" the seven characters of the prefix go, then the text is cut at the
    // bracket, leaving "Office_GD". Without a closing bracket the whole rest is kept.
    classText.remove_prefix(prefix + kClassPrefix.size());
    return std::string(classText.substr(0, classText.find(']')));
}

// A bare top-level name such as "Office_GD" has neither mark and gives false; `isGraphicsClass`
// depends on that.
bool isClass(std::string_view text) { return contains(text, kClassPrefix) || contains(text, "::"); }

bool isGraphicsClass(ClassRef type)
{
    const std::array builtIn{classOf<Container>(), classOf<Clip>(), classOf<Button>(), classOf<Stage>()};
    const auto isBuiltIn = [&](ClassRef other) { return std::ranges::find(builtIn, other) != builtIn.end(); };
    // Four conditions: there is a class, it is not a built-in one, its base is a built-in one, and
    // its name has no package. Office_GD based on Clip passes, QB.screens::Office fails by its
    // "::", and a class whose base merely derives from Clip fails too.
    return type && !isBuiltIn(type) && isBuiltIn(type.base()) && !isClass(type.qualifiedName());
}

ClassRef savedClass(const Value& name, ClassRef kind)
{
    const ClassRef type = stringToClass(name.asText());
    if (!type.extends(kind))
        name.refuse("the name of a kind of " + kind.shortName());
    return type;
}

ClassRef savedGraphics(const Value& name)
{
    const ClassRef type = stringToClass(name.asText());
    if (!isGraphicsClass(type))
        name.refuse("the name of a graphics class");
    return type;
}

ClassRef savedGraphicsOrNone(const Value& name)
{
    // A null value and the text "null" both mean none. Anything else, empty text included, must
    // name a graphics class.
    return name.isNull() || name == Value("null") ? ClassRef() : savedGraphics(name);
}

ClassRef savedScreenOrPicture(const Value& name)
{
    const ClassRef type = stringToClass(name.asText());
    // What is no graphics class has to extend Screen; `savedClass` resolves the name again and
    // does the refusing.
    return isGraphicsClass(type) ? type : savedClass(name, classOf<Screen>());
}

std::vector<Value::Field> savedTable(const Value& table)
{
    std::vector<Value::Field> entries;
    if (!table.isNull()) {
        // Read by name, so that each value knows its field when it is refused.
        for (const auto& field : table.fields())
            entries.emplace_back(field.first, table[field.first]);
    }
    return entries;
}

Value classTextOrNone(ClassRef type) { return type ? Value(type.text()) : Value(); }

Value classNameOrNone(ClassRef type) { return type ? Value(type.qualifiedName()) : Value(); }

std::string getPackage(ClassRef type)
{
    const std::string& name = type.qualifiedName();
    const std::size_t separator = name.find("::");
    // In "QB.screens::Office" the separator is at 10, so 12 characters are kept and the result
    // ends in "::".
    return separator == std::string::npos ? name : name.substr(0, separator + 2);
}

std::string getMainPackage(ClassRef type)
{
    const std::string package = getPackage(type);
    const std::size_t dot = package.find('.');
    return dot == std::string::npos ? "" : package.substr(0, dot + 1);
}

Value clone(const Value& value) { return Amf3::decode(Amf3::encode(value)); }

bool compare(const Value& a, const Value& b) { return Amf3::encode(a) == Amf3::encode(b); }

Value::List objectToArray(const Value& record)
{
    Value::List values;
    std::ranges::transform(record.fields(), std::back_inserter(values), &Value::Field::second);
    return values;
}

std::vector<std::string> parseStringToArray(std::string_view text) { return split(text, ','); }

std::vector<std::vector<std::string>> parseNestedStringToArray(std::string_view text)
{
    std::vector<std::vector<std::string>> rows;
    // "1,2|3" gives the rows {1, 2} and {3}. Empty text gives one row that holds one empty string.
    std::ranges::transform(split(text, '|'), std::back_inserter(rows), parseStringToArray);
    return rows;
}

std::string getDomain(std::string_view address, bool full)
{
    // Tested first, because splitting this prefix at its slashes would give an empty host.
    if (address.starts_with(LOCAL))
        return std::string(LOCAL);
    const auto pieces = split(address, '/');
    // Split at slashes, a full address has its scheme in piece 0, nothing in piece 1 and the host
    // in piece 2. Text with fewer than two slashes has no piece 2; what precedes its first slash
    // is returned with its case unchanged.
    if (pieces.size() < 3)
        return pieces.front();
    std::string domain = pieces[2];
    // The parameter is unsigned because `std::tolower` is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::ranges::transform(domain, domain.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // One label is removed, however many there are: "a.b.c.d" becomes "b.c.d", while "c.d" stays.
    return !full && std::ranges::count(domain, '.') > 1 ? domain.substr(domain.find('.') + 1) : domain;
}

bool isAndroid() { return contains(host().device().manufacturer, "Android"); }

bool isIOS()
{
    const DeviceFacts& device = host().device();
    // A processor name in the system text marks a simulator. `isIOS` being false there,
    // `SaveSystem` uses the desktop folder and `Ombrix` does not take the iOS address.
    return contains(device.manufacturer, "iOS") && !contains(device.operatingSystem, "x86_64") &&
           !contains(device.operatingSystem, "i386");
}

bool isMobile() { return isAndroid() || isIOS(); }

void browserLog(const std::string& message, const Object* source)
{
    host().logToPage(source ? source->type().qualifiedName() + ":: " + message : message);
}

void makeDisplayObjectUnresponsive(DisplayObject& object)
{
    object.setMouseEnabled(false);
    if (auto* container = dynamic_cast<Container*>(&object)) {
        container->setButtonMode(false);
        container->setMouseChildren(false);
    }
}

double geObjectsDistance(const DisplayObject& a, const DisplayObject& b)
{
    return VelMath::getDistance(a.position(), b.position());
}

void pauseClip(Clip& clip, bool self) { setPlaying(clip, false, self); }

void unpauseClip(Clip& clip, bool self) { setPlaying(clip, true, self); }

double normalizeAngle(double angle)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    // A quarter turn below zero becomes three quarters, and one and a quarter turns become a
    // quarter. Only a single turn is allowed for, so the result lies within 0 to 2π for angles
    // from -2π to 4π.
    return angle >= 0 && angle <= kTurn ? angle : std::abs(kTurn - std::abs(angle));
}

double roundToNearest(double value, double step) { return VelMath::roundToNearest(value, step); }

} // namespace vel::Utils
