#pragma once
// The issued-notes fixture with what the note detail reads: the invoicing method (METODO_B), the
// company's sales parameters (no NF-e), a product, the NCM 0201.30.00, and ICMS and IPI as the
// output taxes of company 1's country (ISS exists but is not one of them); helpers that open the
// detail on a listed note.
#include <functional>
#include <string>
#include <vector>

#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/notas_fiscais_fixture.h"

namespace korva::test {

class NotasFiscaisDetalheFixture : public NotasFiscaisFixture {
 protected:
  NotasFiscaisDetalheFixture() {
    Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_B')");
    Execute("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
            "codigo_unidade_medida, codigo_material) VALUES (7, 'P7', 'Picanha', 'Picanha Bovina', 'KG', 55)");
    // The NCM the items carry, and ICMS (1) and IPI (2) as the output taxes of company 1's country.
    Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '0201.30.00')");
    Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)");
    Execute("UPDATE korva_fis.empresa SET sequencial_pais = 1");
    for (const char* imposto : {"1, 'ICMS'", "2, 'IPI'", "3, 'ISS'"})
      Execute(std::string("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (") +
              imposto + ", 1)");
    for (const char* imposto : {"1", "2"})
      Execute(std::string("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) "
                          "VALUES (1, ") + imposto + ", 1)");
  }

  // A sales note with one weighed item (30 kg at 10.00 less 10%, CFOP 5101) and two lots of 12.5
  // and 13 kg.
  void NotaDeVenda(int nota) {
    Nota({.nota = nota});
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
            "sequencial_produto, quantidade, peso, valor_unitario, desconto, tipo_unidade, ncm, "
            "codigo_natureza_operacao) VALUES (1, " +
            std::to_string(nota) + ", 7, 3, 30, 10, 10, 'P', '02013000', 5101)");
    Execute("INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (1, 1, 12.5)");
    Execute("INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (2, 1, 13)");
  }

  // Opens the detail on the listed note `nota` and runs `acao` while it is shown.
  void Abre(int nota, const std::function<void(notes::TF_NotasFiscaisDetalhe&)>& acao) {
    Mostra();
    TodasSituacoes();
    VaiPara(nota);
    bool mostrado = false;
    driver_.OnShowModal<notes::TF_NotasFiscaisDetalhe>([&](notes::TF_NotasFiscaisDetalhe& detalhe) {
      mostrado = true;
      acao(detalhe);
      if (detalhe.Visible) detalhe.B_Sair->Click();
    });
    form_->B_Altera->Click();
    EXPECT_TRUE(mostrado);
  }

  static std::vector<bool> AbasVisiveis(notes::TF_NotasFiscaisDetalhe& d) {
    return {d.TabItensFaturamento->TabVisible, d.TabItensAvulsa->TabVisible, d.TabItensDevolucao->TabVisible,
            d.TabItensGado->TabVisible};
  }
};

}  // namespace korva::test
