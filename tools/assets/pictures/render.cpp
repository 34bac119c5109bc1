/*
 * Draws a composed SVG with librsvg on a cairo surface and writes it as a PNG. renderPng()
 * composes the document once; its expressions are then expanded once for a single picture, or once
 * per frame for a sheet, and each expansion is parsed as a Drawing of its own. Canvas maps stage
 * units to pixels in its transformation, so positions and sizes are the same at every resolution.
 * Errors of both C libraries become exceptions, and renderPng() puts the source's path in front of
 * them.
 */
#include "assets/pictures/render.hpp"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "assets/pictures/compose.hpp"

namespace assets {
namespace {

// Takes ownership of the error. The message is copied before the error is freed, and its trailing
// line breaks are cut off. A null error gets a general message.
[[noreturn]] void fail(GError* error) {
    const std::string message = error != nullptr ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message.substr(0, message.find_last_not_of('\n') + 1));
}

/// A parsed SVG.
struct Drawing {
    explicit Drawing(const std::string& svg) {
        // GLib expects the pointer to be null before the call and fills it only on failure.
        GError* error = nullptr;
        handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        if (!handle) fail(error);
        checkReferences(svg);
        // The size must be convertible to pixels, which a percentage is not. An empty area is
        // refused because Canvas divides by width and height.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width * height <= 0) {
            throw std::runtime_error("<svg> needs a width and a height");
        }
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    double width = 0;
    double height = 0;
};

/// An image that is drawn on in stage units. A fractional size is stretched to fill whole pixels.
class Canvas {
public:
    Canvas(double width, double height, int pixelsPerUnit) {
        // Rounding up comes before multiplying, so that the 2x image is exactly twice the 1x
        // image. A width of 10.4 gives 11 and 22 columns; rounding 20.8 instead would give 21. The
        // scale below is then 22 / 10.4, which fills the last column.
        const int columns = static_cast<int>(std::ceil(width)) * pixelsPerUnit;
        const int rows = static_cast<int>(std::ceil(height)) * pixelsPerUnit;
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
        context.reset(cairo_create(surface.get()));
        cairo_scale(context.get(), columns / width, rows / height);
    }

    void draw(const Drawing& drawing, double x, double y) {
        // Saving and restoring confines the shift and the clip to this drawing. Otherwise the next
        // frame would be placed relative to this one and cut to its area.
        cairo_save(context.get());
        cairo_translate(context.get(), x, y);
        // The clip keeps shapes that reach beyond the drawing's own size out of the neighbouring
        // frames.
        cairo_rectangle(context.get(), 0, 0, drawing.width, drawing.height);
        cairo_clip(context.get());
        const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(drawing.handle.get(), context.get(), &viewport, &error)) fail(error);
        cairo_restore(context.get());
    }

    void save(const std::filesystem::path& target) const {
        // Cairo returns an object in an error state instead of null, so a surface that could not
        // be created is also reported here.
        const cairo_status_t status = cairo_surface_write_to_png(surface.get(), target.c_str());
        if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr,
                                                                               cairo_surface_destroy};
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{nullptr, cairo_destroy};
};

Canvas drawSingle(const std::string& svg, const Variables& variables, int pixelsPerUnit) {
    const Drawing drawing(expandExpressions(svg, variables));
    Canvas canvas(drawing.width, drawing.height, pixelsPerUnit);
    canvas.draw(drawing, 0, 0);
    return canvas;
}

// The variables come by value because each frame writes its own `i` and `t` among them.
Canvas drawSheet(const std::string& svg, const Sheet& sheet, Variables variables, int pixelsPerUnit) {
    Canvas canvas(sheet.width, sheet.height, pixelsPerUnit);
    for (int frame = 0; frame < sheet.frames; ++frame) {
        variables["i"] = frame;
        // Runs from 0 to just below 1: four frames get 0, 0.25, 0.5 and 0.75. A movement with
        // period 1 thus loops without showing its first frame twice.
        variables["t"] = static_cast<double>(frame) / sheet.frames;
        const Drawing drawing(expandExpressions(svg, variables));
        const double x = evaluate(sheet.x, variables);
        const double y = evaluate(sheet.y, variables);
        // The size is checked for each frame, as expressions can change it too. Touching the edge
        // is allowed.
        if (x < 0 || y < 0 || x + drawing.width > sheet.width || y + drawing.height > sheet.height) {
            throw std::runtime_error("frame " + std::to_string(frame) + " lies outside the sheet");
        }
        canvas.draw(drawing, x, y);
    }
    return canvas;
}

}  // namespace

void renderPng(const Picture& picture, int pixelsPerUnit, const std::filesystem::path& target) {
    try {
        const std::string svg = compose(picture);
        const Variables& variables = picture.variant.variables;
        const Canvas canvas = picture.sheet ? drawSheet(svg, *picture.sheet, variables, pixelsPerUnit)
                                            : drawSingle(svg, variables, pixelsPerUnit);
        canvas.save(target);
    } catch (const std::exception& error) {
        throw std::runtime_error(picture.source.string() + ": " + error.what());
    }
}

}  // namespace assets
