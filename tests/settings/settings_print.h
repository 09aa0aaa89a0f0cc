// Shows a whole settings record when a comparison fails.
#pragma once

#include <ostream>

#include "settings/settings.h"

namespace settings {

inline void PrintTo(const Settings& s, std::ostream* os) {
    *os << "{latar_belakang=" << s.latar_belakang << " tarikh_masa=" << s.tarikh_masa
        << " tajuk=" << s.tajuk << " label=" << s.label << " mesej=" << s.mesej
        << " bayang=" << s.bayang << " peringatan=" << static_cast<int16_t>(s.peringatan) << " teks=\"" << s.teks
        << "\" lokasi=\"" << s.negeri << "|" << s.bandar << "|" << s.latd << "|" << s.latm
        << "|" << s.longd << "|" << s.longm << "\"}";
}

}  // namespace settings
