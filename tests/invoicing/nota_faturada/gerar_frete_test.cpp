// The freight generation of the invoiced notes: the composition it shows in each mode, the
// remarks, and the server's generation of the load list's bills, after which the freight-bill
// list opens on them.
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/f_gerar_frete.h"
#include "nota_faturada_fixture.h"

namespace korva::test {
namespace {

using invoicing::TF_GerarFrete;

class GerarFreteTest : public NotaFaturadaFixture {
 protected:
  GerarFreteTest() {
    Execute("UPDATE korva.config_korva SET exportacao_frete = 1");
    // The company's own entity is the sender; the customer's entity is the recipient.
    Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, uf, cidade) "
            "VALUES (1, 'KORVA CARNES', '22.222.222/0001-22', 'MT', 'Cuiabá')");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, uf, cidade, endereco, numero) "
            "VALUES (100, 'CLIENTE A', '44.444.444/0001-44', 'SP', 'São Paulo', 'RUA X', '5')");
    Execute("UPDATE korva_fis.empresa SET cidade = 'Cuiabá', uf = 'MT' WHERE codigo_empresa = 2");
    Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cuiabá', 'MT')");
    Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (2, 'São Paulo', 'SP')");
    Execute("INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao, situacao) VALUES (1, 'CARNE', 'A')");
    Execute("INSERT INTO korva_pec.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, id_preco_frete, "
            "valor_frete, valor_pedagio, complemento_cidade) VALUES (2, 2, 2, 7, 200, 15, 'SAO PAULO')");
    Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
            "razao_social, aceita_obs_subcontrato) VALUES (1, 1, 7, 'TRANSPORTES RAPIDOS', 1)");
    Execute("INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao) "
            "VALUES ('MT', 'SP', 6352)");
    Execute("UPDATE korva_ven.parametros SET observacao_ctrc = 'FRETE CIF' WHERE codigo_empresa = 2");
    Romaneio(500, 2, {101});
    Execute("UPDATE korva_ven.romaneio SET frete = 'E', marca_veiculo = 'VOLVO', placa_veiculo = 'ABC1D23', "
            "uf_placa = 'MT'");
    Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I", .empresa = 2});
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade, peso) "
            "VALUES (1, 1, 4, 2500)");
    Execute("BEGIN korva.pkg_korva.set_empresa(2); END;");
  }
  // The invoiced-notes screen on the load list, its note selected.
  void Abre() {
    Mostra(500);
    form_->DBGrid1->SelectedRows().Clear();
    VaiPara(1001);
    form_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
  }
};

TEST_F(GerarFreteTest, ManualModeSumsTheNotesWeightsTakesTheCompanySenderAndGeneratesTheBills) {
  int listas = 0;
  driver_.OnShowModal<invoicing::TF_Fretes_CTRC>([&](invoicing::TF_Fretes_CTRC& lista) {
    ++listas;
    EXPECT_EQ(lista.Q_Fretes.RecordCount(), 1) << "the list opens on today's bills of the company";
    lista.B_Sair->Click();
  });
  driver_.OnShowModal<TF_GerarFrete>([&](TF_GerarFrete& g) {
    EXPECT_FALSE(g.Automatico());
    EXPECT_TRUE(g.GroupBox2->Visible);
    EXPECT_FALSE(g.GroupBox3->Visible);
    EXPECT_DOUBLE_EQ(g.NumEdit4->Value(), 2500);
    EXPECT_DOUBLE_EQ(g.NumEdit5->Value(), 2500);
    EXPECT_DOUBLE_EQ(g.NumEdit7->Value(), 4);
    EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 0) << "the load list's freight 'E' is \"Pago\"";
    EXPECT_DOUBLE_EQ(g.NumEdit1->Value(), 1);
    EXPECT_FALSE(g.NumEdit1->Enabled);
    EXPECT_EQ(g.Label1->Caption, "KORVA CARNES");

    g.NumEdit2->SetValue(7);
    g.NumEdit2Exit(g.NumEdit2);
    EXPECT_EQ(g.Label2->Caption, "SAO PAULO");
    EXPECT_EQ(g.Label9->Caption, "FARINHA");
    EXPECT_DOUBLE_EQ(g.NumEdit6->Value(), 200);
    g.NumEdit3->SetValue(1);
    g.NumEdit3Exit(g.NumEdit3);
    g.Edit1->SetText("7");
    g.Edit1Exit(g.Edit1);
    EXPECT_EQ(g.Label16->Caption, "TRANSPORTES RAPIDOS");
    g.B_InsereObservacao->Click();
    g.SpeedButton2->Click();
    g.SpeedButton2->Click();
    const std::string frase =
        "TRANSPORTE SUBCONTRATADO COM TRANSPORTES RAPIDOS, PROPRIETARIA DO VEICULO MARCA VOLVO, PLACA ABC1D23, UF MT";
    EXPECT_EQ(g.Memo1->Text(), "FRETE CIF" + frase + frase + "\r\n") << "each click appends the sentence";
    g.Memo1->SetText("ENTREGA RAPIDA");
    g.SpeedButton1->Click();
  });
  Abre();
  form_->b_Exportacao_Frete->Click();
  EXPECT_EQ(listas, 1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_pec.frete_ctrc WHERE sequencial_nota_saida = 1").AsInteger(), 1);
  // 2.5 t at 200.00 a tonne, the price's toll on the bill; manual mode always passes "Carne".
  EXPECT_EQ(Scalar("SELECT valor_subtotal || '/' || valor_pedagio || '/' || tipo_preco || '/' || quempaga || '/' || "
                   "observacao || '/' || transportadora || '/' || id_entidade_remetente FROM korva_pec.frete_ctrc")
                .AsString(),
            "500/15/1/0/ENTREGA RAPIDA/7/1");
  EXPECT_EQ(form_->b_Exportacao_Frete->Caption, "CTRC");
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
}

TEST_F(GerarFreteTest, AutomaticModeTakesWeightValueAndCarrierFromTheOrders) {
  Execute("UPDATE korva_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 2");
  Execute("UPDATE korva_ven.pedido SET valor_frete = 320");
  Execute("UPDATE korva_ven.romaneio SET sequencial_transportadora = 7, frete = 'D'");
  Execute("INSERT INTO korva_ven.embalagem (sequencial_embalagem, descricao, peso) VALUES (1, 'CAIXA', 0.5)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, descricao, sequencial_embalagem, embalagem_individual, "
          "quantidade_embalagem, tara_producao) VALUES (5, 'COSTELA', 1, 0.1, 2, 0.3)");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade_peso, quantidade_faturar) VALUES (1, 101, 5, 1000, 10)");
  driver_.OnShowModal<TF_GerarFrete>([&](TF_GerarFrete& g) {
    EXPECT_TRUE(g.Automatico());
    EXPECT_FALSE(g.GroupBox2->Visible);
    EXPECT_TRUE(g.GroupBox3->Visible);
    // 1000 kg plus (0.1 x 2 + 0.5 + 0.3) x 10 of tare.
    EXPECT_DOUBLE_EQ(g.NumEdit4->Value(), 1010);
    EXPECT_DOUBLE_EQ(g.NumEdit6->Value(), 320);
    EXPECT_EQ(g.Edit1->Text(), "7");
    EXPECT_EQ(g.Label16->Caption, "TRANSPORTES RAPIDOS");
    EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 1);
    g.B_Sair->Click();
  });
  Abre();
  form_->b_Exportacao_Frete->Click();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_pec.frete_ctrc").AsInteger(), 0);
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
}

}  // namespace
}  // namespace korva::test
