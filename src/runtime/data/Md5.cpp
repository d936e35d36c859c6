/*
 * Lets GLib compute the digest and copies it into a std::string before g_free releases GLib's own.
 */
#include "runtime/data/Md5.h"

#include <memory>

#include <glib.h>

namespace vel {

std::string md5(std::span<const std::uint8_t> bytes)
{
    const std::unique_ptr<gchar, void (*)(gpointer)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, bytes.data(), bytes.size()), g_free);
    return digest.get();
}

} // namespace vel
