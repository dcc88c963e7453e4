#pragma once
// The values the Ferunto-family outbound forms compute for their placements, whose only
// difference from form to form is a width.
#include <array>
#include <string>
#include <vector>

#include "layouts/engine/placement.h"
#include "layouts/outbound_invoice/nota_ferunto.h"

namespace korva::layouts::ferunto {

inline const FontSet kExpandido{Fonte::expandido};
inline const FontSet kComp12{Fonte::comp12};
inline const FontSet kComp17{Fonte::comp17};
inline const FontSet kComp20{Fonte::comp20};
inline constexpr const char* kMoney = "###,###,##0.00";

// The weight column: PESO_LIQUIDO ("#####.00") of an item invoiced by weight, QUANTIDADE
// ("00#.###") of one invoiced in its own unit (CODIGO_UNIDADE_MEDIDA_FATURAM set); right-aligned to
// 7 and 7 on the older forms, to 10 and 8 on the continuous ones.
std::string PesoOuQuantidade7(const NoteContext& context);
std::string PesoOuQuantidade10(const NoteContext& context);

// "Cliente: " + NOME_CLIENTE cut to 60 or 52 together; "Valor Total: " + VALOR_TOTAL.
std::string Cliente60(const NoteContext& context);
std::string Cliente52(const NoteContext& context);
std::string ValorTotal(const NoteContext& context);

// The note number as printed, in the standard font.
std::string NumeroNota(const NoteContext& context);

// The producer names of companies 2, 6 and 9, as installation settings with their defaults.
LinhaProdutor::Setting ProdutorEmpresa2();
LinhaProdutor::Setting ProdutorEmpresa6();
LinhaProdutor::Setting ProdutorEmpresa9();

// A line and column of the form.
struct Lugar {
  int line;
  int column;
};

// The head: the outbound mark, the note number (expanded) and the customer's block; the number
// is printed again at `stubNumbers` (the stub of the sheet).
struct PosicoesCabecalho {
  Lugar xx, numero, natureza, cfop, nome, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
      inscricao, hora;
  FontSet naturezaFont;
  std::vector<Lugar> stubNumbers;
};
std::vector<Placement> Cabecalho(const PosicoesCabecalho& p);

// Both totals rows (bases, taxes, products; freight, insurance "0,00", expenses, IPI, total)
// without the freight box; forms without ICMS substitution print "0,00" in its two boxes.
struct PosicoesTotais {
  int lineA;
  int lineB;
  std::array<int, 5> columnsA;
  std::array<int, 5> columnsB;
  bool substituicaoZerada;
};
std::vector<Placement> Totais(const PosicoesTotais& p);
Placement CaixaFrete(const PosicoesTotais& p);

// The carrier, the volumes (their number only when not 0), the weights ("###.00", right-aligned
// to `pesoWidth` unless 0) and the order line.
struct PosicoesTransporte {
  Lugar razao, tipoFrete, placa, cgc, endereco, cidade, uf, inscricao, volumes, especie, marca, pesoBruto, pesoLiquido,
      pedido;
  FontSet placaFont;
  int pesoWidth;
};
std::vector<Placement> Transporte(const PosicoesTransporte& p);

// A product row: code, description (40), quantity when not 0, classification (5; column 0 for
// none), tax situation, unit (3), the weight column, unit value and total. The continuous forms
// align the quantity to 8 and the weight column to 10.
struct PosicoesProduto {
  int codigo, descricao, quantidade, classificacao, cst, unidade, peso, unitario, total;
  bool continuo;
};
std::vector<LineColumn> Produto(const PosicoesProduto& p);

// The receivables one a line from `firstLine` to `lastLine` at the same columns.
std::vector<SlotTitulo> TitulosEmLinhas(int firstLine, int lastLine, int number, int dueDate, int value);

}  // namespace korva::layouts::ferunto
