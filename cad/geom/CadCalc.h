// The geometry calculator: the geometry module's routines as methods of one
// object, so that a window can hold a calculator and call geometry through it.
// It keeps no state; every method may be called at any time. No Qt here.
#pragma once

#include <string>
#include <utility>

#include "CadDrawTypes.h"
#include "GeomStatus.h"

class TCadCalc {
public:
    TCadCalc() = default;
    explicit TCadCalc(std::string name) : Name(std::move(name)) {}

    // The component's name in its owner (for example "CadCalc1").
    std::string Name;

    std::string Version() const { return "3.0.0.0"; }

    // Points
    GeometryErrorCode Point2Lines(TDLine Line1, TDLine Line2, TDPoint &Point1) const;
    GeometryErrorCode PointArcAngle(TDArc Arc1, double Angle, TDPoint &Point1) const;
    GeometryErrorCode PointCenterArc(TDArc Arc1, TDPoint &Point1) const;
    // The intersection of two circles nearer PickPoint.
    GeometryErrorCode Point2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint, TDPoint &Point1) const;
    // The intersection of the line and the circle nearer PickPoint; 904 when
    // the line misses the circle.
    GeometryErrorCode PointLineArc(TDLine Line1, TDArc Arc1, TDPoint PickPoint, TDPoint &Point1) const;
    GeometryErrorCode Points2Arcs(TDArc Arc1, TDArc Arc2, TDPoint &Point1, TDPoint &Point2) const;

    // Lines
    GeometryErrorCode Line2Points(TDPoint Point1, TDPoint Point2, TDLine &Line1) const;
    GeometryErrorCode LinePointAngle(TDPoint Point1, double Angle, double Length, TDLine &Line1) const;
    GeometryErrorCode LineTangentPoint(TDPoint PickPoint, TDPoint Point1, TDArc Arc1, TDLine &Line1) const;
    GeometryErrorCode LinePerpPoint(TDPoint Point1, TDLine Line1, TDLine &Line2) const;
    GeometryErrorCode LineParPoint(TDPoint Point1, TDLine Line1, TDLine &Line2) const;
    GeometryErrorCode LineTan2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint1, TDPoint PickPoint2,
                                   TDLine &Line1) const;
    GeometryErrorCode LineTanAngle(TDArc Arc1, double Angle, double Length, TDLine &Line1) const;
    GeometryErrorCode LineOffset(TDLine Line1, double Distance, TDPoint PickPoint, TDLine &Line2) const;

    // Measures
    double GetLineLength(TDLine Line1) const;
    GeometryErrorCode GetClosestPointLine(TDLine Line1, TDPoint PickPoint, TDPoint &Point1) const;
    GeometryErrorCode GetClosestPointArc(TDArc Arc1, TDPoint PickPoint, TDPoint &Point1) const;
    double FixAngle(double Angle) const;
    double GetAngle(double X1, double Y1, double X2, double Y2) const;
    double GetAngle2Points(TDPoint Point1, TDPoint Point2) const;
    double GetAngleLine(TDLine Line1) const;
    // The angle at the vertex between the rays toward (x1, y1, z1) and
    // (x3, y3, z3), 0 to 180 degrees; 0 when either ray has zero length.
    double GetVertexAngle(double x1, double y1, double z1, double vertex_x, double vertex_y,
                          double vertex_z, double x3, double y3, double z3) const;
    double Distance(double X1, double Y1, double X2, double Y2) const;
    double Distance2Points(TDPoint Point1, TDPoint Point2) const;
    double Distance3D(TDPoint Point1, TDPoint Point2) const;
    TDPoint MidPoint(double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;
    TDPoint MidPoint2Points(TDPoint Point1, TDPoint Point2) const;

    // The text of a geometry status; "Undefined" for other values.
    std::string CalcErr(int index) const;

    // True when the rectangle spanned by Point1 (left, top) and Point2 (right,
    // bottom), taken as given, overlaps Arect; strict comparisons.
    bool LineInRect(TRectF Arect, TPointF Point1, TPointF Point2) const;
};
