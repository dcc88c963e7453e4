#pragma once
// The payment modality form on the payables fixture: the paying banks the tests use, a new
// modality row of a payable opened in its form, and access to the row and the form's controls.
#include <functional>
#include <string>

#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "tests/finance/payables/payables_fixture.h"

namespace korva::test {

using finance::TF_Titulo_Pagar;
using finance::TF_Titulo_Pagar_Detalhe;
using finance::TF_Titulo_Pagar_Detalhe_Modalidade;

class ModalidadeTest : public PayablesTest {
 protected:
  ModalidadeTest() {
    for (const char* sql : {
             "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
             "VALUES (1, 'BANCO DO BRASIL', 'PAGFOR', 'CNAB 240')",
             "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
             "VALUES (341, 'ITAU', 'PAGFOR', 'CNAB 240')",
             "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
             "VALUES (33, 'SANTANDER', 'PAGFOR', 'CNAB 240')",
             "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (104, 'CAIXA')",
             "UPDATE korva_fin.conta_corrente_entidade SET ativa = 1 WHERE id_conta_corrente_entidade = 90",
         })
      db_.Execute(sql);
  }

  // The payable opened in its editor and a new modality row in its form, in `passo`.
  void NovaModalidade(double chave, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& passo) {
    TF_Titulo_Pagar& lista = Lista();
    lista.Show();
    lista.cb_Vencidos->SetChecked(true);
    lista.cb_Liquidados->SetChecked(true);
    lista.B_Pesquisa->Click();
    ASSERT_TRUE(lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
    bool mostrada = false;
    driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>([this, &passo, &mostrada](TF_Titulo_Pagar_Detalhe& d) {
      driver_.OnShowModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&passo, &mostrada](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        mostrada = true;
        passo(m);
      });
      d.PageControl1->SelectPage(d.TabModalidade);
      d.b_AdicionaModalidade->Click();
      d.Close();
    });
    lista.B_Altera->Click();
    EXPECT_TRUE(mostrada) << "the modality form was not shown";
  }

  static void Banco(TF_Titulo_Pagar_Detalhe_Modalidade& m, int banco) {
    m.Linha().FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(Variant(banco));
    m.DBEdit2Exit(m.DBEdit2);
  }
  static std::string Coluna(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* nome) {
    return m.Linha().FieldByName(nome).AsString();
  }
  template <typename T>
  static T* Controle(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* nome) {
    return dynamic_cast<T*>(m.FindComponent(nome));
  }
};

}  // namespace korva::test
