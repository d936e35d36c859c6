# Every address, portal host and key of a build. Change one with -DQUELLBROOK_<NAME>=<value> when configuring; code
# reads it as config::<NAME> from "BuildSettings.h". The defaults lie under the reserved top-level domain .invalid, so
# that a default build contacts nobody's server.

set(settings "")

function(text_setting name default help)
    set(QUELLBROOK_${name} "${default}" CACHE STRING "${help}")
    set(settings "${settings}/// ${help}\ninline constexpr const char* ${name} = R\"(${QUELLBROOK_${name}})\";\n" PARENT_SCOPE)
endfunction()

function(key_setting name default help)
    text_setting(${name} ${default} "${help}")
    string(REPEAT "[0-9a-f]" 8 form)
    if(NOT QUELLBROOK_${name} MATCHES "^${form}$")
        message(FATAL_ERROR "QUELLBROOK_${name} must be eight lower-case hexadecimal digits")
    endif()
    return(PROPAGATE settings)
endfunction()

# A host with one dot is compared with the domain that the game runs on, one with two dots with the whole host; any
# other would never match.
function(hosts_setting name)
    set(QUELLBROOK_${name} "${ARGN}" CACHE STRING "A portal's hosts, each with one or two dots")
    foreach(host IN LISTS QUELLBROOK_${name})
        if(NOT host MATCHES "^[^.]+\\.[^.]+(\\.[^.]+)?$")
            message(FATAL_ERROR "QUELLBROOK_${name}: ${host} must hold one or two dots between its labels")
        endif()
    endforeach()
    list(JOIN QUELLBROOK_${name} "\", \"" hosts)
    set(settings "${settings}inline constexpr std::array ${name}{\"${hosts}\"};\n" PARENT_SCOPE)
endfunction()

# The game.
option(QUELLBROOK_AMAZON_STORE "Fetch the cross-promotion document of the Amazon store" OFF)
text_setting(FEED_HOST "https://feed.quellbrook.invalid/" "The server of the cross-promotion documents, ending in a slash.")
text_setting(SPONSOR_SITE "https://sponsor.quellbrook.invalid/" "The sponsor's web site.")
text_setting(DEVELOPER_SITE "https://developer.quellbrook.invalid/" "The developer's web site.")
text_setting(PROBE_ADDRESS "https://probe.quellbrook.invalid/" "What a host without network information requests.")
text_setting(ADVERTISED_ANDROID "https://android.store.invalid/advertised" "The advertised game in the Android store.")
text_setting(ADVERTISED_IOS "https://ios.store.invalid/advertised" "The advertised game in the iOS store.")
text_setting(ADVERTISED_AMAZON "https://amazon.store.invalid/advertised" "The advertised game in the Amazon store.")
text_setting(RATING_ANDROID "https://android.store.invalid/quellbrookhunt" "This game in the Android store.")
text_setting(RATING_IOS "https://ios.store.invalid/quellbrookhunt" "This game in the iOS store.")
text_setting(RATING_AMAZON "https://amazon.store.invalid/quellbrookhunt" "This game in the Amazon store.")
key_setting(AD_KEY_ANDROID 0000000a "The application key for ad mediation on Android.")
key_setting(AD_KEY_IOS 0000000b "The application key for ad mediation on iOS.")

# The portals of web deployments. A real one lists all its domains here.
text_setting(BIGFISH_HOME "https://www.bigfish.invalid/" "The home page of the portal of DOMAIN_BIGFISH.")
hosts_setting(SPIL_DOMAINS spil.invalid spil-games.invalid games.spil-abroad.invalid)
hosts_setting(KAISER_DOMAINS kaiser.invalid kaiser-games.invalid)
hosts_setting(BIGFISH_DOMAINS bigfish.invalid bigfish-de.invalid bigfish-es.invalid bigfish-fr.invalid
    bigfish-it.invalid bigfish-jp.invalid)
hosts_setting(MINDJOLT_DOMAINS mindjolt.invalid)
hosts_setting(MINDJOLT_HOSTS games.mindjolt-content.invalid)
hosts_setting(KONGREGATE_DOMAINS kongregate.invalid)
hosts_setting(AG_DOMAINS ag.invalid ag-games.invalid ag-content.invalid)
hosts_setting(FGL_DOMAINS fgl.invalid fgl-games.invalid)
hosts_setting(ARMORGAMES_DOMAINS armorgames.invalid)
hosts_setting(YEPI_DOMAINS yepi.invalid yepi-games.invalid)
hosts_setting(YEPI_HOSTS files.yepi-content.invalid)
hosts_setting(ORANGE_GAMES_DOMAINS orange.invalid games.orange-abroad.invalid yepi.invalid yepi-games.invalid)
hosts_setting(NEWGROUNDS_DOMAINS newgrounds.invalid newgrounds-content.invalid)

if(QUELLBROOK_AMAZON_STORE)
    set(amazon_store true)
else()
    set(amazon_store false)
endif()

file(CONFIGURE OUTPUT generated/BuildSettings.h @ONLY CONTENT [[
#pragma once

#include <array>

/// Generated from cmake/Settings.cmake.
namespace config {

inline constexpr bool AMAZON_STORE = @amazon_store@;
@settings@
} // namespace config
]])
