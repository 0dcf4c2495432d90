// The geometry calculator: the geometry module's routines and the expression
// parser as methods of one object, so that a window can hold a calculator
// and call geometry through it. It keeps no state; every method may be
// called at any time.
//
// No Qt here. The methods that read drawing elements (GetClosestPoint,
// GetClosestEndPoint, PointFromElement, LineFromElement, ArcFromElement,
// ChainInsideChain, PointInsideChain) are declared here with the others and
// defined with the drawing engine (cad/CadCalcElements.cpp), which knows the
// elements; a program that calls them links the drawing engine.
#pragma once

#include <string>
#include <utility>

#include "CadDrawTypes.h"
#include "GeomStatus.h"

class TElement;
class TElements;
class TElementChain;

class TCadCalc {
public:
    TCadCalc() = default;
    explicit TCadCalc(std::string name) : Name(std::move(name)) {}

    // The component's name in its owner (for example "CadCalc1").
    std::string Name;

    std::string Version() const { return "3.0.0.0"; }

    // Sets Point1 to (X, Y, Z); returns 1.
    int PointXYZ(double X, double Y, double Z, TDPoint &Point1) const;
    GeometryErrorCode Point2Lines(TDLine Line1, TDLine Line2, TDPoint &Point1) const;
    // The intersection of two circles nearer PickPoint.
    GeometryErrorCode Point2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint, TDPoint &Point1) const;
    // The intersection of the line and the circle nearer PickPoint; 904 when
    // the line misses the circle.
    GeometryErrorCode PointLineArc(TDLine Line1, TDArc Arc1, TDPoint PickPoint, TDPoint &Point1) const;
    GeometryErrorCode Points2Arcs(TDArc Arc1, TDArc Arc2, TDPoint &Point1, TDPoint &Point2) const;
    GeometryErrorCode PointArcAngle(TDArc Arc1, double Angle, TDPoint &Point1) const;
    GeometryErrorCode PointCenterArc(TDArc Arc1, TDPoint &Point1) const;
    GeometryErrorCode Line2Points(TDPoint Point1, TDPoint Point2, TDLine &Line1) const;
    GeometryErrorCode LinePointAngle(TDPoint Point1, double Angle, double Length, TDLine &Line1) const;
    GeometryErrorCode LineTangentPoint(TDPoint PickPoint, TDPoint Point1, TDArc Arc1, TDLine &Line1) const;
    GeometryErrorCode LinePerpPoint(TDPoint Point1, TDLine Line1, TDLine &Line2) const;
    GeometryErrorCode LineParPoint(TDPoint Point1, TDLine Line1, TDLine &Line2) const;
    GeometryErrorCode LineTan2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint1, TDPoint PickPoint2,
                                   TDLine &Line1) const;
    GeometryErrorCode LineTanAngle(TDArc Arc1, double Angle, double Length, TDLine &Line1) const;
    GeometryErrorCode LineOffset(TDLine Line1, double Distance, TDPoint PickPoint, TDLine &Line2) const;

    // Arcs (RorEzerEVEZor.h: the arc constructions).
    GeometryErrorCode ArcCenterRad(TDPoint Point1, double Radius, double StartAngle, double EndAngle,
                                   TDArc &Arc1) const;
    GeometryErrorCode ArcCenterTanLine(TDPoint Point1, TDLine Line1, double StartAngle, double EndAngle,
                                       TDArc &Arc1) const;
    GeometryErrorCode ArcCenterPoint(TDPoint Point1, TDPoint Point2, double StartAngle, double EndAngle,
                                     TDArc &Arc1) const;
    GeometryErrorCode ArcCenterTanArc(TDPoint PickPoint, TDPoint Point1, TDArc Arc1, double StartAngle,
                                      double EndAngle, TDArc &Arc2) const;
    GeometryErrorCode Arc3Points(TDPoint Point1, TDPoint Point2, TDPoint Point3, double StartAngle,
                                 double EndAngle, TDArc &Arc1) const;
    GeometryErrorCode ArcTanLinePoint(TDLine Line1, TDPoint PickPoint, TDPoint POint1, double Radius,
                                      double StartAngle, double EndAngle, TDArc &Arc1) const;
    GeometryErrorCode ArcTan2Lines(TDLine Line1, TDLine Line2, double Radius, double StartAngle, double EndAngle,
                                   TDPoint PickPoint1, TDPoint PickPoint2, TDArc &Arc1) const;
    GeometryErrorCode ArcTanLineArc(TDLine Line1, TDArc Arc1, double Radius, double StartAngle, double EndAngle,
                                    TDPoint PickPoint1, TDPoint PickPoint2, TDArc &Arc2) const;
    GeometryErrorCode ArcTan2Arcs(TDArc Arc1, TDArc Arc2, double Radius, double StartAngle, double EndAngle,
                                  TDPoint PickPoint1, TDPoint PickPoint2, TDArc &Arc3) const;
    // Constructs nothing: Arc1 stays as it was and the status is -1.
    GeometryErrorCode ArcTanLine2Points(TDLine Line1, TDPoint Point1, TDPoint Point2, double StartAngle,
                                        double EndAngle, TDArc &Arc1) const;
    GeometryErrorCode ArcTanArcPoint(TDArc Arc1, TDPoint PickPoint, TDPoint POint1, double Radius,
                                     double StartAngle, double EndAngle, TDArc &Arc2) const;
    GeometryErrorCode ArcThrough2Points(TDPoint Point1, TDPoint Point2, double Radius, double StartAngle,
                                        double EndAngle, TDArc &Arc1, TDArc &Arc2) const;
    GeometryErrorCode ArcBetween2Points(TDPoint Point1, TDPoint Point2, double StartAngle, double EndAngle,
                                        TDArc &Arc1) const;
    GeometryErrorCode ArcTan3Lines(TDLine Line1, TDLine Line2, TDLine Line3, TDPoint PickPoint,
                                   double StartAngle, double EndAngle, TDArc &Arc1) const;

    // Measures
    double GetLineLength(TDLine Line1) const;
    // Nearest point of a point, line (infinite) or arc (whole circle)
    // element; other kinds leave Point1 alone. Returns 1.
    int GetClosestPoint(const TElement &E, TDPoint PickPoint, TDPoint &Point1) const;
    // Nearer end of a point, line or arc element; other kinds leave Point1
    // alone. Returns 1.
    int GetClosestEndPoint(const TElement &E, TDPoint PickPoint, TDPoint &Point1) const;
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
    // Coordinates 1 to 3, 1 to 6 as a line, 1 to 6 as an arc (the kind is
    // not checked).
    TDPoint PointFromElement(const TElement &E) const;
    TDLine LineFromElement(const TElement &E) const;
    TDArc ArcFromElement(const TElement &E) const;
    // The x and y of both ends of the arc (both z stay); 1, or 0 with nothing
    // written for a radius of 0.
    int GetArcEndPoints(TDArc Arc1, TDPoint &Point1, TDPoint &Point2) const;
    // Counter-clockwise sweep and its length.
    double GetArcLength(double Radius, double StartAngle, double EndAngle) const;
    double GetArcAngle(double StartAngle, double EndAngle) const;
    // The direction of the line as an undirected line, [0, 360).
    double AngleOfLine(TDLine Line1) const;
    // The point in the middle of the arc's sweep; z is the centre's.
    TDPoint MidArc(TDArc Arc1) const;

    // The text of a geometry status; "Undefined" for other values.
    std::string CalcErr(int index) const;

    // False when either chain is missing; otherwise whether every sample
    // point of InsideChain lies inside OutsideChain.
    bool ChainInsideChain(const TElementChain *InsideChain, const TElementChain *OutsideChain) const;
    // False when Chain is missing.
    bool PointInsideChain(TDPoint InsidePoint, const TElements *Chain) const;

    // True when the rectangle spanned by Point1 (left, top) and Point2 (right,
    // bottom), taken as given, overlaps Arect; strict comparisons.
    bool LineInRect(TRectF Arect, TPointF Point1, TPointF Point2) const;

    // The value of the expression; 0 for any text the parser rejects.
    double Parse(const std::string &s) const;
    // The same, and Status receives the parser's status (ParseStatus in
    // MCPARSER.h), so that a rejected text can be told from a zero.
    double Parse(const std::string &s, int &Status) const;
};
