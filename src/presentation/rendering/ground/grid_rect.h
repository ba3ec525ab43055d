#pragma once

#include <array>

/// One square of the battle grid, for finding which squares touch. A plain value; any thread.
class GridRect {
 public:
  /// x1, y1, x2, y2.
  using Edge = std::array<int, 4>;
  enum Side { kNone = -1, kLeft, kRight, kDown, kUp };

  /// The indices count from 0.
  GridRect(int indexX, int indexY, int size) : _indexX(indexX), _indexY(indexY), _size(size) {}

  int GetIndexX() const { return _indexX; }
  int GetIndexY() const { return _indexY; }
  int GetX() const { return _indexX * _size; }
  int GetY() const { return _indexY * _size; }
  int GetSize() const { return _size; }

  /// The side of this square along which `other` lies.
  Side GetSameEdge(const GridRect& other) const {
    if (isEdgeEquals(leftEdge(), other.rightEdge())) return kLeft;
    if (isEdgeEquals(rightEdge(), other.leftEdge())) return kRight;
    if (isEdgeEquals(downEdge(), other.upEdge())) return kDown;
    if (isEdgeEquals(upEdge(), other.downEdge())) return kUp;
    return kNone;
  }

  static bool isEdgeEquals(const Edge& a, const Edge& b) { return a == b; }

 private:
  Edge leftEdge() const { return {GetX(), GetY(), GetX(), GetY() + _size}; }
  Edge rightEdge() const { return {GetX() + _size, GetY(), GetX() + _size, GetY() + _size}; }
  Edge downEdge() const { return {GetX(), GetY(), GetX() + _size, GetY()}; }
  Edge upEdge() const { return {GetX(), GetY() + _size, GetX() + _size, GetY() + _size}; }

  int _indexX;
  int _indexY;
  int _size;
};
