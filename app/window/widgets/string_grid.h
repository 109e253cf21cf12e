#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QString>
#include <QTableView>

namespace veltrano {

class StringGridModel;

// A grid of texts with a fixed first row and first column that stay in view
// while the body scrolls. Column c and row r count from the fixed ones (0).
// Each cell is followed by a one-pixel grid line on its right and at its
// bottom, drawn in the line colour where the grid's options ask for one and
// in the cell's background colour elsewhere. The body rows and columns are
// the table's own; the fixed row and column are its two headers.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    struct GridLines {
        bool FixedVertical = true;    // between fixed cells
        bool FixedHorizontal = true;
        bool BodyVertical = false;    // between body cells
        bool BodyHorizontal = false;
    };
    // Draws one cell inside its rectangle (the grid line excluded).
    using DrawCellHandler = std::function<void(QPainter& canvas, int column, int row, const QRect& rect)>;

    StringGrid(int columns, int rows, int columnWidth, int rowHeight, GridLines lines, QWidget* parent);
    ~StringGrid() override;

    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // The tooltip of a body cell; empty for none.
    QString CellHint(int column, int row) const;
    void SetCellHint(int column, int row, const QString& hint);

    int ColWidth(int column) const;
    void SetColWidth(int column, int width);

    QColor Color() const { return color_; }
    void SetColor(QColor color);
    void SetFixedColor(QColor color);

    // With default drawing the grid fills each cell and writes its text
    // before the draw handler runs; without it, the handler draws alone.
    void SetDefaultDrawing(bool on) { defaultDrawing_ = on; }
    void SetOnDrawCell(DrawCellHandler handler) { onDrawCell_ = std::move(handler); }

    // Paints a cell and its grid lines into the section that holds them.
    void PaintCell(QPainter& painter, int column, int row, const QRect& section) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DefaultDrawCell(QPainter& painter, int column, int row, const QRect& rect) const;
    void DrawGridLines(QPainter& painter, bool fixed, const QRect& section) const;

    int columns_;
    int rows_;
    GridLines lines_;
    QColor color_ = Qt::white;
    QColor fixedColor_ = QColor(0xC0, 0xC0, 0xC0);
    bool defaultDrawing_ = true;
    DrawCellHandler onDrawCell_;
    StringGridModel* model_;
    QWidget* corner_ = nullptr;
};

// Writes text with its top-left corner at (x, y), as a canvas's text-out does.
void TextOut(QPainter& painter, int x, int y, const QString& text);

}  // namespace veltrano
