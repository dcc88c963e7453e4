#pragma once
// An open domestic invoice (key 1) whose item 1 of material 7 passes every posting check, and the
// search dialogs the item form's tabs open; NoItem opens that item in the item form.
#include <functional>
#include <string>

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "nota_entrada_fixture.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;

class ItemAbasFixture : public NotaEntradaFixture {
 protected:
  using Passos = std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&, data::Query&)>;

  ItemAbasFixture() : pesquisa_(CreateForm<TF_PesquisaGlobal>()), pesquisa2_(CreateForm<TF_PesquisaGlobal2>()) {
    F_PesquisaGlobal = pesquisa_.get();
    F_PesquisaGlobal2 = pesquisa2_.get();
    for (const char* sql : {
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (1102, 'Compra', 'E', 'FE')",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
             "substituicao_tributaria, codigo_tipo_reducao) VALUES (0, 'Tributada', 1, 0, 0)",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')",
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica')",
             "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 1)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 1)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, "
             "tributado_aliquota_zero, operacao) VALUES ('03', 2, 0, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
             "codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('70', 'E', 70, 2, 0)",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma')",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'Caixa')",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) "
             "VALUES (7, 'Semente de milho', 'KG', 1)",
         })
      Execute(sql);
    Nota({.sequencial = 1});
    Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 55, data_entrada = TO_DATE('15/03/2026', 'DD/MM/YYYY')");
  }
  ~ItemAbasFixture() override {
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
  }

  // Item 1 of `quantidade` units of 50,00 each.
  void Item(double quantidade, const std::string& colunas = "", const std::string& valores = "") {
    const std::string q = std::to_string(quantidade);
    const std::string total = std::to_string(quantidade * 50);
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, codigo_natureza_operacao, codigo_situacao_tributaria, icms, valor_icms_nfe, "
            "quantidade_conversao, quantidade_und, codigo_base_credito, codigo_tipo_credito, situacao_tributaria_ipi, "
            "situacao_tributaria_pis, valor_unitario_item, valor_mercadoria, valor_total, unidade_entrada" +
            colunas + ") VALUES (1, 1, 7, 1, 1102, 0, 12, 6, " + q + ", " + q + ", 1, 1, '03', '70', 50, " + total +
            ", " + total + ", 'KG'" + valores + ")");
  }

  // Opens item 1 in the item form and runs `passos`, which leave the form themselves.
  void NoItem(const Passos& passos) {
    Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>(
          [&](TF_Nota_Entrada_Detalhe_Item_Novo& item) { passos(item, *item.MainTable); });
      detalhe.b_ModificaItem->Click();
      if (detalhe.MainTable->UpdatesPending() || RegistroAlterado(detalhe.MainTable))
        driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      detalhe.B_Sair->Click();
    });
  }

  // The general page of the asset tab in view, where the CIAP box is.
  static void PaginaGeralBem(TF_Nota_Entrada_Detalhe_Item_Novo& item) {
    item.PageControl1->SelectPage(item.tsPatrimonio);
    item.pcPatrimonio->SelectPage(item.tsGeralBem);
  }

  // Leaves the item form, discarding what is not saved.
  void Sai(TF_Nota_Entrada_Detalhe_Item_Novo& item) {
    data::Query& linha = *item.MainTable;
    if (linha.UpdatesPending() || RegistroAlterado(&linha))
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    item.B_Sair->Click();
  }

  Owned<TF_PesquisaGlobal> pesquisa_;
  Owned<TF_PesquisaGlobal2> pesquisa2_;
};

}  // namespace korva::test
