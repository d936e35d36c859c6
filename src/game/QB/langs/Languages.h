/*
 * Gives each language a type of its own, derived from LangBase and adding nothing but a default
 * constructor. No text is held here: the constructors are only declared, so a language that is
 * constructed needs its definition in a source file, or the program does not link. Being structs,
 * they derive publicly.
 */
#pragma once

#include "framework/langV2/LangBase.h"
#include "runtime/core/ClassRegistration.h"

// The seventeen tables, one source file each. All hold the keys of English.cpp, in its order.

namespace qb {

using vel::ClassRegistration;
using vel::LangBase;

struct English : LangBase {
    English();
};
struct Chinese : LangBase {
    Chinese();
};
struct Spanish : LangBase {
    Spanish();
};
struct Portuguese : LangBase {
    Portuguese();
};
struct Russian : LangBase {
    Russian();
};
struct French : LangBase {
    French();
};
struct German : LangBase {
    German();
};
struct Italian : LangBase {
    Italian();
};
struct Turkish : LangBase {
    Turkish();
};
struct Ukrainian : LangBase {
    Ukrainian();
};
struct Dutch : LangBase {
    Dutch();
};
struct Romanian : LangBase {
    Romanian();
};
struct Greek : LangBase {
    Greek();
};
struct Czech : LangBase {
    Czech();
};
struct Serbian : LangBase {
    Serbian();
};
struct Swedish : LangBase {
    Swedish();
};
struct Hebrew : LangBase {
    Hebrew();
};

} // namespace qb
