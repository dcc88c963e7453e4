#pragma once
// A real database with one customer (a company in São Paulo), one product on an ICMS group row of
// the customer's region, and the company's note sequence at 900; AddReturn adds a selected return
// of an inbound invoice referring to outbound notes, with its items on the first note. The page
// text the print layer delivers is read back by line and column.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/print/rdprint.h"
#include "platform/sql/functions/server_clock.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

using Layout = void (*)(void*, print::TRDprint*);

class ReturnInvoiceTest : public ::testing::Test {
 protected:
  ReturnInvoiceTest() {
    print::SetTextJobOutput(output);
    sql::SetServerClock(EncodeDateTime(2024, 3, 15, 14, 35, 20));
    db.Execute("INSERT INTO korva.config_korva (controla_formulario) VALUES (0)");
    db.Execute("INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE')");
    db.Execute(
        "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, uf, cpf_cnpj) VALUES (1, 501, "
        "'AGROPECUARIA BOA VISTA LTDA', 'SP', '12.345.678/0001-95')");
    db.Execute(
        "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, "
        "bairro, cidade, cep, uf, inscricao_estadual, fone) VALUES (1, 1, 'AGROPECUARIA BOA VISTA LTDA', 'J', "
        "'12345678000195', 'RUA DAS FLORES', '120', 'CENTRO', 'CAMPINAS', '13010-000', 'SP', '244123456110', "
        "'(19) 3232-1010')");
    db.Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
               "VALUES (1202, 'DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS', 'E')");
    db.Execute(
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, "
        "codigo_unidade_medida, classificacao_fiscal, sequencial_grupo_icms) VALUES (10, 100, 'CARNE BOVINA "
        "RESFRIADA', 'KG', '02013000', 1)");
    db.Execute(
        "INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
        "codigo_situacao_tributaria, aliquota) VALUES (1, 'SE', 1, '000', 12)");
    db.Execute("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 900)");
  }
  ~ReturnInvoiceTest() override {
    print::SetTextJobOutput(nullptr);
    sql::SetServerClock(std::nullopt);
  }

  // A return (its id) of inbound invoice `nota` of `empresa`, referring to `notes` outbound notes
  // of `empresaSaida`, with `items` returned on the first; the return is selected.
  int AddReturn(int nota, int items, const std::string& situacao = "", const std::string& observacoes = "",
                int notes = 1, int empresaSaida = 1) {
    const int id = ++returns_;
    const int sequencialEntrada = 700 + id;
    db.Execute(fmt::format(
        "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, codigo_cliente, "
        "data_emissao, data_entrada, total_produtos, valor_total, frete, despesas_acessorias, tipo_frete, "
        "peso_bruto, peso_liquido, especie_volumes, observacoes) VALUES ({}, 1, {}, 1, "
        "TO_DATE('14/03/2024','DD/MM/YYYY'), TO_DATE('15/03/2024','DD/MM/YYYY'), 1000, 1150, 150, 0, 'C', 152.5, "
        "150.25, 'CAIXAS', {})",
        sequencialEntrada, nota, observacoes.empty() ? "NULL" : "'" + observacoes + "'"));
    db.Execute(fmt::format(
        "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
        "codigo_natureza_operacao) VALUES ({0}, {0}, 1202)",
        sequencialEntrada));
    db.Execute(fmt::format(
        "INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES ({0}, {0}, 1, "
        "1, 1000, 12, 120)",
        sequencialEntrada));
    db.Execute(fmt::format(
        "INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao) VALUES "
        "({}, {}, {})",
        id, sequencialEntrada, situacao.empty() ? "NULL" : "'" + situacao + "'"));
    for (int n = 1; n <= notes; ++n) {
      const int saida = id * 100 + n;
      db.Execute(fmt::format(
          "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, "
          "sequencial_categoria_pedido, data_emissao) VALUES ({0}, {1}, {2}, 1, 1, TO_DATE('01/03/2024','DD/MM/YYYY'))",
          saida, 5000 + saida, empresaSaida));
      db.Execute(fmt::format(
          "INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
          "desconto) VALUES ({0}, {0}, 10, 0)",
          saida));
      db.Execute(fmt::format(
          "INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
          "sequencial_nota_entrada, sequencial_nota_saida) VALUES ({}, {}, {}, {})",
          saida, id, sequencialEntrada, saida));
    }
    for (int i = 0; i < items; ++i)
      db.Execute(fmt::format(
          "INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
          "id_devolucao_cliente_nota, sequencial_produto, quantidade, valor_unitario, peso) VALUES ({}, {}, {}, 10, 2, "
          "10.5, 20)",
          ++items_, id, id * 100 + 1));
    db.Execute(fmt::format("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, {})", id));
    return id;
  }

  void Run(Layout layout) { layout(nullptr, &printer); }

  const print::TextJob& Job() const {
    if (output->jobs.size() != 1) throw std::runtime_error(fmt::format("{} jobs delivered", output->jobs.size()));
    return output->jobs.front().job;
  }
  std::optional<std::string> TextAt(int page, int line, int column) const {
    const print::TextJob& job = Job();
    if (page >= static_cast<int>(job.pages.size())) return std::nullopt;
    for (const print::Placement& placement : job.pages[page].placements)
      if (placement.line == line && placement.column == column) return placement.text;
    return std::nullopt;
  }
  std::vector<int> LinesAtColumn(int page, int column) const {
    std::vector<int> lines;
    for (const print::Placement& placement : Job().pages[page].placements)
      if (placement.column == column) lines.push_back(placement.line);
    return lines;
  }
  Variant Scalar(const std::string& sql) { return db.Scalar(sql); }

  FixtureDatabase db;
  TestDriver driver;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  print::TRDprint printer{"RDprint"};
  int returns_ = 0;
  int items_ = 0;
};

}  // namespace korva::test
