#pragma once
// Customer returns in a real database for the return forms that continue over further forms: the
// customer, its state's ICMS row for the returned product (the product its own base product of a
// material of a family, group and line), the inbound invoice with its tax lines, the outbound
// notes the return refers to and the items returned on the first; the page text the print layer
// delivers.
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

using ReturnLayout = void (*)(void*, print::TRDprint*);

struct Devolucao {
  int nota = 1234;               // NOTA_ENTRADA
  int itens = 1;                 // returned on the first note: 2 units of 10,50 each
  std::string situacao = "";        // the return's state ('' not printed)
  std::string situacaoEntrada = ""; // the inbound invoice's state
  std::string tipoNota = "";
  std::string observacao = "";      // the return's own observation
  int notas = 1;                 // outbound notes referred to
  int propriedade = 0;           // the rural property of the outbound notes (0 none)
  int empresa = 1;               // the inbound invoice's company
};

class ReturnContinuedTest : public ::testing::Test {
 protected:
  ReturnContinuedTest() {
    print::SetTextJobOutput(output);
    sql::SetServerClock(EncodeDateTime(2024, 3, 15, 14, 35, 20));
    SetClock(EncodeDateTime(2024, 3, 15, 9, 8, 7));
    for (const char* sql : {
             "INSERT INTO korva.config_korva (controla_formulario) VALUES (1)",
             "INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE')",
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, uf, cpf_cnpj, tipo_entidade) VALUES "
             "(1, 501, 'AGROPECUARIA BOA VISTA LTDA', 'SP', '12.345.678/0001-95', 'J')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, endereco, "
             "numero, bairro, cidade, cep, uf, inscricao_estadual, fone) VALUES (1, 1, 'AGROPECUARIA BOA VISTA LTDA', "
             "'J', '12345678000195', 'RUA DAS FLORES', '120', 'CENTRO', 'CAMPINAS', '13010000', 'SP', '244123456110', "
             "'(19) 3232-1010')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (1202, "
             "'DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS', 'E')",
             "INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (1, 'CARNES')",
             "INSERT INTO korva_mat.grupo (codigo_grupo, codigo_familia, nome) VALUES (1, 1, 'BOVINOS')",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, "
             "codigo_grupo) VALUES (50, 'CARNE BOVINA', 'KG', 1, 1)",
             "INSERT INTO korva_ven.linha (sequencial_linha, descricao) VALUES (1, 'RESFRIADOS')",
             "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
             "VALUES (1, 'A', '02013000')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, "
             "codigo_unidade_medida, classificacao_fiscal, sequencial_grupo_icms, codigo_material, quantidade_caixa, "
             "sequencial_linha, id_classificacao_fiscal, aliquota_ipi) VALUES (10, 100, 'CARNE BOVINA RESFRIADA', "
             "'KG', '02013000', 1, 50, 1, 1, 1, 0)",
             "INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
             "codigo_situacao_tributaria, aliquota) VALUES (1, 'SE', 1, '000', 12)",
             "INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 900)",
         })
      db.Execute(sql);
  }
  ~ReturnContinuedTest() override {
    print::SetTextJobOutput(nullptr);
    sql::SetServerClock(std::nullopt);
    SetClock(std::nullopt);
  }

  // Adds the return (its id is returned) and selects it.
  int AddReturn(const Devolucao& d) {
    const int id = ++returns_;
    const int entrada = 700 + id;
    const auto texto = [](const std::string& value) { return value.empty() ? std::string("NULL") : "'" + value + "'"; };
    db.Execute(fmt::format(
        "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, codigo_cliente, "
        "data_emissao, data_entrada, total_produtos, valor_total, frete, despesas_acessorias, tipo_frete, peso_bruto, "
        "peso_liquido, especie_volumes, situacao) VALUES ({}, {}, {}, 1, TO_DATE('14/03/2024','DD/MM/YYYY'), "
        "TO_DATE('15/03/2024 10:20:30','DD/MM/YYYY HH24:MI:SS'), 1000, 1150, 150, 0, 'C', 152.5, 150.25, 'CAIXAS', "
        "{})",
        entrada, d.empresa, d.nota, texto(d.situacaoEntrada)));
    db.Execute(fmt::format("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                           "codigo_natureza_operacao) VALUES ({0}, {0}, 1202)",
                           entrada));
    db.Execute(fmt::format(
        "INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES ({0}, {0}, 1, "
        "1, 1000, 12, 120)",
        entrada));
    db.Execute(fmt::format("INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, "
                           "situacao, tipo_nota, observacao) VALUES ({}, {}, {}, {}, {})",
                           id, entrada, texto(d.situacao), texto(d.tipoNota), texto(d.observacao)));
    for (int n = 1; n <= d.notas; ++n) {
      const int saida = id * 100 + n;
      db.Execute(fmt::format(
          "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, "
          "sequencial_categoria_pedido, data_emissao, quantidade_volumes, id_propriedade_rural) VALUES ({0}, {1}, 1, "
          "1, 1, TO_DATE('01/03/2024','DD/MM/YYYY'), 3, {2})",
          saida, 5000 + saida, d.propriedade == 0 ? "NULL" : std::to_string(d.propriedade)));
      db.Execute(fmt::format("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                             "sequencial_produto, desconto, aliquota_ipi, valor_ipi) VALUES ({0}, {0}, 10, 0, 5, 1.05)",
                             saida));
      db.Execute(fmt::format(
          "INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
          "sequencial_nota_entrada, sequencial_nota_saida) VALUES ({}, {}, {}, {})",
          saida, id, entrada, saida));
    }
    for (int i = 0; i < d.itens; ++i)
      db.Execute(fmt::format(
          "INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
          "id_devolucao_cliente_nota, sequencial_produto, quantidade, valor_unitario, peso, codigo_unidade_medida) "
          "VALUES ({}, {}, {}, 10, 2, 10.5, 20, 'CX')",
          ++items_, id, id * 100 + 1));
    db.Execute(fmt::format("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, {})", id));
    return id;
  }

  void Run(ReturnLayout layout) { layout(nullptr, &printer); }
  void NewRun() {
    db.Execute("DELETE FROM korva.clausula_in");
    output->jobs.clear();
  }

  const print::TextJob& Job() const {
    if (output->jobs.size() != 1) throw std::runtime_error(fmt::format("{} jobs delivered", output->jobs.size()));
    return output->jobs.front().job;
  }
  size_t Pages() const { return Job().pages.size(); }
  std::optional<std::string> TextAt(int page, int line, int column) const {
    const print::TextJob& job = Job();
    if (page >= static_cast<int>(job.pages.size())) return std::nullopt;
    for (const print::Placement& placement : job.pages[page].placements)
      if (placement.line == line && placement.column == column) return placement.text;
    return std::nullopt;
  }
  // The lines of the page with a text at `column`.
  std::vector<int> LinesAtColumn(int page, int column) const {
    std::vector<int> lines;
    for (const print::Placement& placement : Job().pages[page].placements)
      if (placement.column == column) lines.push_back(placement.line);
    return lines;
  }
  std::string Text(const std::string& sql) { return db.Scalar(sql).AsString(); }

  FixtureDatabase db;
  TestDriver driver;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  print::TRDprint printer{"RDprint"};
  int returns_ = 0;
  int items_ = 0;
};

}  // namespace korva::test
