#include "datac/core/output.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace brackmoor::datac {
namespace {

struct DataFile {
    std::string_view name;
    std::size_t byte_count;
};

constexpr auto data_files = std::to_array<DataFile>({
    {"calvry.map", 57'600},
    {"all_lang.bin", 30'355},
    {"calvfx.etd", 6'238},

    {"graphics/font2.dat", 768},
    {"graphics/64column.inv", 768},
    {"graphics/digichar.ega", 1'888},
    {"graphics/mouseptr.rot", 1'920},
    {"graphics/identik2.dat", 16'384},
    {"graphics/digoffic.dat", 4'608},
    {"graphics/mini_map.bpl", 7'680},
    {"graphics/helv16.fnt", 4'852},
    {"graphics/calvbloc.ega", 32'768},
    {"graphics/calvmask.dat", 8'192},
    {"graphics/allcars.ega", 30'720},
    {"graphics/newofcar.ega", 6'144},
    {"graphics/swatvan.ega", 2'048},
    {"graphics/officers.ega", 1'152},
    {"graphics/allpedest.ega", 4'608},
    {"graphics/drunk.ega", 1'152},
    {"graphics/alllight.ega", 1'536},
    {"graphics/train.ega", 512},
    {"graphics/trsignal.ega", 1'536},
    {"graphics/pathbloc.ega", 384},
    {"graphics/dronebox.ega", 1'024},
    {"graphics/crimptr.ega", 512},
    {"graphics/mappoint.ega", 256},
    {"graphics/cursor.ega", 128},
    {"graphics/pcpanels.dat", 15'360},
    {"graphics/c_faces.dat", 4'096},
    {"graphics/c_mouths.dat", 2'304},
    {"graphics/voskmth.dat", 3'072},
    {"graphics/crtpeopl.ega", 5'120},
    {"graphics/icons.dat", 19'200},
    {"graphics/hashface.dat", 3'456},
    {"graphics/investig.dat", 2'048},
    {"graphics/office.cmp", 17'474},
    {"graphics/noticebd.cmp", 14'450},
    {"graphics/court.cmp", 18'602},
    {"graphics/swatpic.cmp", 12'964},
    {"graphics/rollcall.cmp", 16'573},
    {"graphics/castell1.cmp", 17'621},
    {"graphics/castell2.cmp", 16'188},

    {"cgagraph/font2.dat", 768},
    {"cgagraph/64column.inv", 768},
    {"cgagraph/digichar.ega", 1'888},
    {"cgagraph/mouseptr.rot", 64},
    {"cgagraph/cgafoto.con", 8'192},
    {"cgagraph/cgafoto2.con", 8'192},
    {"cgagraph/digoffic.dat", 2'304},
    {"cgagraph/mini_map.bpl", 3'840},
    {"cgagraph/helv16.fnt", 4'852},
    {"cgagraph/calvbloc.ega", 16'384},
    {"cgagraph/calvmask.dat", 8'192},
    {"cgagraph/allcars.ega", 15'360},
    {"cgagraph/newofcar.ega", 3'072},
    {"cgagraph/swatvan.ega", 1'024},
    {"cgagraph/officers.ega", 576},
    {"cgagraph/allpedest.ega", 2'880},
    {"cgagraph/drunk.ega", 1'152},
    {"cgagraph/alllight.ega", 768},
    {"cgagraph/train.ega", 256},
    {"cgagraph/trsignal.ega", 768},
    {"cgagraph/pathbloc.ega", 192},
    {"cgagraph/dronebox.ega", 512},
    {"cgagraph/crimptr.ega", 256},
    {"cgagraph/mappoint.ega", 128},
    {"cgagraph/cursor.ega", 64},
    {"cgagraph/pcpanels.dat", 8'704},
    {"cgagraph/c_faces.dat", 2'048},
    {"cgagraph/c_mouths.dat", 1'152},
    {"cgagraph/voskmth.dat", 768},
    {"cgagraph/crtpeopl.ega", 5'120},
    {"cgagraph/icons.dat", 9'408},
    {"cgagraph/hashface.dat", 1'728},
    {"cgagraph/investig.dat", 1'024},
    {"cgagraph/office.cmp", 9'379},
    {"cgagraph/noticebd.cmp", 7'974},
    {"cgagraph/court.cmp", 8'904},
    {"cgagraph/rollcall.cmp", 7'651},
    {"cgagraph/castell1.cmp", 8'554},
    {"cgagraph/castell2.cmp", 8'727},
});

[[noreturn]] void refuse(std::string_view name, const std::string& message) {
    throw std::runtime_error(std::string(name) + ": " + message);
}

} // namespace

std::size_t byte_count_of(std::string_view name) {
    const auto* const file = std::ranges::find(data_files, name, &DataFile::name);
    if (file == data_files.end()) {
        refuse(name, "the game loads no such file");
    }
    return file->byte_count;
}

void Output::add(std::string_view name, Data data) {
    const std::size_t byte_count = byte_count_of(name);
    const bool packed = name.ends_with(".cmp");
    if (packed ? data.size() > byte_count : data.size() != byte_count) {
        refuse(name, "has " + std::to_string(data.size()) + " bytes, but must have " +
                         (packed ? "at most " : "") + std::to_string(byte_count));
    }
    if (!files_.emplace(name, std::move(data)).second) {
        refuse(name, "is made twice");
    }
}

const Data& Output::file(std::string_view name) const {
    const auto found = files_.find(std::string(name));
    if (found == files_.end()) {
        refuse(name, "has not been made");
    }
    return found->second;
}

std::vector<std::string> Output::missing() const {
    std::vector<std::string> names;
    for (const DataFile& file : data_files) {
        if (!files_.contains(std::string(file.name))) {
            names.emplace_back(file.name);
        }
    }
    return names;
}

void Output::write(const std::filesystem::path& folder) const {
    for (const auto& [name, data] : files_) {
        const std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data.data()), std::ssize(data));
        file.close();
        if (!file) {
            refuse(path.string(), "cannot be written");
        }
    }
}

} // namespace brackmoor::datac
