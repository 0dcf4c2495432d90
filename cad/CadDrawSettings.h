// Working state of one drawing component: colour, layer and line type of new
// elements, layer visibility, per-view scales and origins, iso angles, pick and
// drag state, print options, file kind and drawing extents.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>

// 32-bit ARGB colour (alpha in the top byte).
using TAlphaColor = std::uint32_t;

// One entry per view, addressed 1 (top), 2 (front), 3 (side), 4 (iso).
// An index outside 1 to 4 reads the default value and a write through it
// lands in a scratch slot that is cleared again on the next bad access.
template <class T>
struct TViewArray {
    std::array<T, 5> v{};

    static constexpr bool valid(int view) { return view >= 1 && view <= 4; }
    T &operator[](int view)
    {
        if (valid(view))
            return v[static_cast<std::size_t>(view)];
        v[0] = T{};
        return v[0];
    }
    T operator[](int view) const { return valid(view) ? v[static_cast<std::size_t>(view)] : T{}; }
    void fill(const T &value)
    {
        for (int i = 1; i <= 4; ++i)
            v[static_cast<std::size_t>(i)] = value;
    }
};

// Orientation in which arcs and circles of one view are drawn and written:
// a point q is turned to (m1 qx + m4 qy + m7 qz, m2 qx + m5 qy + m8 qz,
// m3 qx + m6 qy + m9 qz); m[0] is m1.
struct TArcView {
    std::array<double, 9> m{};
    bool defined = false;
};

class TSettings {
public:
    TSettings();
    ~TSettings() = default;
    TSettings(const TSettings &) = delete;
    TSettings &operator=(const TSettings &) = delete;

    // Copies the view, layer, pick and colour state of Source; transient pick
    // and pan flags are cleared, fonts, extents and file kind stay.
    void Assign(const TSettings &Source);

    QString FontFamily() const { return FFontFamily; }
    void SetFontFamily(const QString &Value);
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    float PenWidth() const { return FPenWidth; }
    void SetPenWidth(float Value);
    const QFont &Font() const { return FFont; }

    // Layers outside 0 to 254 are never visible.
    bool layer_visible(int layer) const
    {
        return layer >= 0 && layer <= 254 && visible_layer[static_cast<std::size_t>(layer)];
    }

private:
    QString FFontFamily;
    QFont FFont;
    float FFontSize = 10.0f;
    float FPenWidth = 1.0f;
    bool pick1 = false;
    bool intersection_element1 = false;
    bool intersection_element2 = false;

public:
    bool mouse_pan = true;
    float Mouse_x = 0.0f;
    float Mouse_y = 0.0f;
    std::array<bool, 255> visible_layer{};
    bool flash_flag = false;
    bool print_monochrome = false;
    bool print_on = false;
    double coff_ax = 0.0, coff_bx = 0.0, coff_cx = 0.0;
    double coff_ay = 0.0, coff_by = 0.0, coff_cy = 0.0;
    double coff_az = 0.0, coff_bz = 0.0, coff_cz = 0.0;
    bool clipboard_on = false;
    bool merge_cad = false;
    std::int32_t cad_type = 0;
    TViewArray<float> x_plot_origin;
    TViewArray<float> y_plot_origin;
    TViewArray<double> screen_center_x;
    TViewArray<double> screen_center_y;
    TViewArray<double> last_screen_center_x;
    TViewArray<double> last_screen_center_y;
    TViewArray<double> view_height;
    TViewArray<double> last_view_height;
    TViewArray<double> xscale;
    TViewArray<double> yscale;
    std::int32_t current_plot_window = 1;
    TAlphaColor CurrentColor = 0xFF32CD32u;
    std::int32_t current_linetype = 0;
    std::int32_t current_layer = 1;
    double view_x = -70.0, view_y = 0.0, view_z = -20.0;
    std::int32_t pick_filter = 0;
    double min_x = 0.0, min_y = 0.0, min_z = 0.0;
    double max_x = 0.0, max_y = 0.0, max_z = 0.0;
    QString cdl_filename;
    TViewArray<TArcView> arc_view;
    bool abort2 = false;
    QPointF begin_point;
    QPointF end_point;
    bool pan_flag = false;
    bool dynamic_rotate_flag = false;
    double old_view_x = -70.0, old_view_y = 0.0, old_view_z = -20.0;
    bool pick_flag = false;
    std::int32_t type_of_pick = 0;
    double pick_tolerance = 6.0;
    std::int32_t current_view = 1;
    bool metric_machine = false;
    // IGES unit flag to declare when writing (1 inch, 2 mm, 10 cm); any other
    // value declares mm when metric_machine is set and inches otherwise. An
    // IGES read sets it from the file.
    std::int32_t iges_unit = 0;
    // Arc orientations of views 5 and 6 (arcs read from DXF whose extrusion
    // runs along +x or -x), as arc_view holds views 1 to 4.
    std::array<TArcView, 2> arc_view_side{};
    bool draw_axis_flag = false;
    QBrush Draw_Pen;
    QBrush solid_brush;
    bool anti_alias = false;
    bool linearcs = false;
    std::int32_t redraw_mode = 1;
    double ChainTolerance = 0.0001;
    float print_stroke_width = 1.0f;
};
