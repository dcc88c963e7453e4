#pragma once
// The guides' fixture over a report of product rows that carry their product code (the note's
// columns on every row), for the guides that read or re-sort by it.
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "guia_transito_avulso_fixture.h"

namespace korva::test {

class GuiaAvulsaFixture : public GuiaTransitoAvulsoFixture {
 protected:
  GuiaAvulsaFixture() {
    db.Execute(
        "CREATE TABLE relatorio_guia (ordem NUMBER(5), produto VARCHAR2(10), descricao VARCHAR2(100), "
        "peso NUMBER(15,3), quantidade NUMBER(15,3), natureza_volume VARCHAR2(30), notas VARCHAR2(60), "
        "consignatario VARCHAR2(100), destino VARCHAR2(100), remetente VARCHAR2(100), embarcador VARCHAR2(100), "
        "ponto_embarque VARCHAR2(100), cidade VARCHAR2(60), marca VARCHAR2(60), sif VARCHAR2(20), "
        "estabelecimento_origem VARCHAR2(100))");
    form->Q_Relatorio.SQL.SetText("SELECT * FROM relatorio_guia ORDER BY ordem");
  }

  // `count` rows, the i-th with product code `produto(i)`; weights 100 × i, quantities i.
  void Itens(int count, const std::string& produto = "P{0:03}") {
    for (int i = 1; i <= count; ++i)
      db.Execute(fmt::format("INSERT INTO relatorio_guia VALUES ({0}, '{1}', 'PRODUTO {0}', {2}, {0}, 'CAIXAS', "
                             "'70', 'MERCADO CENTRAL', 'SANTOS - SP', 'FRIGORIFICO', 'FRIGORIFICO TRANSPORTES', "
                             "'UBERABA - MG', 'UBERABA', 'KORVA', '123', 'FRIGORIFICO KORVA')",
                             i, fmt::format(fmt::runtime(produto), i), 100 * i));
  }

  // The texts of a page at a column, line by line.
  std::vector<std::pair<int, std::string>> TextsAt(int page, int column) const {
    std::vector<std::pair<int, std::string>> texts;
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.column == column) texts.emplace_back(p.line, p.text);
    return texts;
  }
};

}  // namespace korva::test
