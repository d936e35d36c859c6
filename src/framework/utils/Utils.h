#pragma once

#include "runtime/data/Value.h"
#include "runtime/display/Container.h"

namespace vel {

class Clip;

/// Class names in their saved forms, platform tests, and a few operations on display objects.
namespace Utils {

/// The domain of an application that was loaded from the device itself.
inline constexpr std::string_view LOCAL = "file:///";

/// The class that a class text ("[class Office_GD]") or a qualified name names. Throws when there is none.
ClassRef stringToClass(std::string_view text);
/// The name inside a class text.
std::string classRawName(std::string_view classText);
bool isClass(std::string_view text);
inline bool isExtending(ClassRef type, ClassRef base) { return base == classOf<Object>() || type.extends(base); }
/// Whether it is a symbol of the asset library.
bool isGraphicsClass(ClassRef type);

/// A class named in a file, refused unless it extends `kind`.
ClassRef savedClass(const Value& name, ClassRef kind);
/// A class named in a file, refused unless it is a symbol of the asset library.
ClassRef savedGraphics(const Value& name);
/// The same, where the file may hold none.
ClassRef savedGraphicsOrNone(const Value& name);
/// A class named in a file that a view can show: a screen or a bare picture.
ClassRef savedScreenOrPicture(const Value& name);
/// The entries of a saved table that may be absent.
std::vector<Value::Field> savedTable(const Value& table);
/// The class text, and the qualified name, of a class that may be none.
Value classTextOrNone(ClassRef type);
Value classNameOrNone(ClassRef type);

/// "QB.screens::" for QB.screens::Office; the whole name of a top-level class.
std::string getPackage(ClassRef type);
/// "QB." for QB.screens::Office; empty where the package has no dot.
std::string getMainPackage(ClassRef type);
inline std::string removePackage(ClassRef type) { return type.shortName(); }

/// A deep copy, by way of the serialiser.
Value clone(const Value& value);
/// Whether the two encode to the same bytes.
bool compare(const Value& a, const Value& b);
Value::List objectToArray(const Value& record);
/// The text split at commas.
std::vector<std::string> parseStringToArray(std::string_view text);
/// The text split at bars, and each piece at commas.
std::vector<std::vector<std::string>> parseNestedStringToArray(std::string_view text);

/// The host of an address, without its first label where it has more than two unless `full` is set.
std::string getDomain(std::string_view address, bool full = false);
bool isAndroid();
/// A simulator is not iOS.
bool isIOS();
bool isMobile();
void browserLog(const std::string& message, const Object* source = nullptr);

void makeDisplayObjectUnresponsive(DisplayObject& object);
double geObjectsDistance(const DisplayObject& a, const DisplayObject& b);
/// Stops, or restarts, the clips nested directly in one another from this one down.
void pauseClip(Clip& clip, bool self = true);
void unpauseClip(Clip& clip, bool self = true);

/// In radians.
double normalizeAngle(double angle);
double roundToNearest(double value, double step);

} // namespace Utils
} // namespace vel
