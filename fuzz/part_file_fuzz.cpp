// The part file on any bytes. Read: a file that is no part file gives a
// fault and no inputs; one that reads gives a unit of 0 to 2 and a finite
// seam angle. Written over (with what was read, and with texts that hold line
// breaks): every file read whole is written unless the file written would be
// larger than the reader takes; the file written reads to the inputs without
// their line breaks, and every line that is not one of our keys stays as it
// was, its line end included, unless the bytes are no part file even with our
// section, which are replaced as a whole. Loaded from a file into the window's
// edits (no window: the model's interface and a modal seam that answers at
// once): a load that fails changes no edit, no seam angle and not the current
// file; a load that succeeds leaves the edit guard down, and so does one that
// fails.
#include "FuzzConeUi.h"
#include "IniFuzz.h"

#include "ConeControls.h"
#include "ConeTypes.h"
#include "ModalSeam.h"
#include "MyAppData.h"
#include "PartFile.h"
#include "PartFileOps.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

namespace {

class AnsweringSeam : public TModalSeam {
public:
    int exec(QDialog &) override { return 1; }
    bool openFile(const QString &) override { return false; }
};

bool same_inputs(const TPartInputs &a, const TPartInputs &b)
{
    if (a.Units != b.Units || a.SeamAngle != b.SeamAngle || a.PartName != b.PartName)
        return false;
    for (ConeControl c : part_file_edits())
        if (a.text(c) != b.text(c))
            return false;
    return true;
}

bool empty_inputs(const TPartInputs &inputs) { return same_inputs(inputs, TPartInputs{}); }

QString one_line(QString text) { return text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); }

// The inputs as a file keeps them: each text without its line breaks.
TPartInputs as_kept(TPartInputs inputs)
{
    inputs.PartName = one_line(inputs.PartName);
    for (ConeControl c : part_file_edits())
        inputs.text(c) = one_line(inputs.text(c));
    return inputs;
}

const std::vector<std::string_view> &part_keys()
{
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> k{controlRow(ConeControl::UnitsComboBox).fileKey,
                                        controlRow(ConeControl::SeamSpinBox).fileKey, PartNameKey};
        for (ConeControl c : part_file_edits())
            k.push_back(controlRow(c).fileKey);
        return k;
    }();
    return keys;
}

std::string_view view(const QByteArray &b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    static AnsweringSeam seam;
    setModalSeam(&seam);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > PartFileMaxBytes + 16)
        return 0;
    fuzzApp();
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    const TPartFileRead read = read_part_file(bytes);
    if (read.fault != PartFileFault::None) {
        fuzz_check(empty_inputs(read.inputs), "a file that is no part file gives no inputs");
        fuzz_check(!part_file_fault_text(read).isEmpty(), "a fault is put into words");
    } else {
        fuzz_check(read.inputs.Units >= 0 && read.inputs.Units <= 2, "the unit is 0 to 2");
        fuzz_check(std::isfinite(read.inputs.SeamAngle), "the seam angle is finite");
    }

    // Saving over the bytes: what was read, and texts with line breaks in
    // them, which the file keeps without them.
    TPartInputs broken = read.inputs;
    broken.PartName += QStringLiteral("\r\n[x]\n");
    broken.text(ConeControl::TopShift) = QStringLiteral("\n") + broken.text(ConeControl::TopShift) + QStringLiteral("\r");
    for (const TPartInputs &inputs : {read.inputs, broken}) {
        IniWriteFault fault = IniWriteFault::None;
        const auto written = write_part_file(bytes, inputs, &fault);
        fuzz_check(written.has_value() == (fault == IniWriteFault::None), "a part file not written says why");
        fuzz_check((fault == IniWriteFault::NotReadWhole) == (size > PartFileMaxBytes),
                   "part files read whole, and only those, are written over");
        if (!written)
            continue;
        fuzz_check(static_cast<std::size_t>(written->size()) <= PartFileMaxBytes,
                   "no part file is written that the reader refuses");
        const TPartFileRead again = read_part_file(view(*written));
        fuzz_check(again.fault == PartFileFault::None, "a written part file reads");
        fuzz_check(same_inputs(again.inputs, as_kept(inputs)), "a written part file reads to its inputs");
        if (read.fault == PartFileFault::None || read.fault == PartFileFault::NoSection)
            ini_fuzz::check_keeps_lines_not_ours(bytes, view(*written), PartFileSection, part_keys());
        else
            fuzz_check(*written == *write_part_file({}, inputs), "bytes that are no part file are replaced");
    }

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part.cone"));
    {
        QFile file(path);
        fuzz_check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file opens");
        fuzz_check(file.write(bytes.data(), static_cast<qint64>(size)) == static_cast<qint64>(size),
                   "the scratch file takes the input");
    }
    FuzzConeUi ui;
    ui.values[QStringLiteral("NumSegments")] = 1;
    for (ConeControl c : part_file_edits())
        ui.texts[controlName(c)] = QStringLiteral("before");
    ui.values[controlName(ConeControl::SeamSpinBox)] = 7;
    CurrentConeFile = QStringLiteral("before.cone");
    EditGuard = false;
    const QMap<QString, QString> textsBefore = ui.texts;
    const bool loaded = load_cone_file(path);
    fuzz_check(!EditGuard, "a load leaves the edit guard down");
    if (!loaded) {
        fuzz_check(ui.texts == textsBefore, "a load that fails changes no edit");
        fuzz_check(ui.values.value(controlName(ConeControl::SeamSpinBox)) == 7, "a load that fails keeps the seam");
        fuzz_check(CurrentConeFile == QLatin1String("before.cone"), "a load that fails keeps the current file");
    } else {
        fuzz_check(CurrentConeFile == path, "a load that succeeds names its file");
    }
    return 0;
}
