// The transport data of the load list edited on the invoicing screen's load-list tab: the carrier,
// the vehicle with its standard crew and plate, the driver and deliverers, each checked on exit
// and searched with F3.
#include "montagem_fixture.h"

#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"

namespace korva::test {
namespace {

class TransporteMontagemTest : public MontagemFixture {
 protected:
  TransporteMontagemTest() {
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (60, 'Transportes Sul', 1)");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (61, 'Transportes Antigos', 0)");
    Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
            "razao_social) VALUES (6, 60, 6, 'Transportes Sul Ltda')");
    Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
            "razao_social) VALUES (7, 61, 7, 'Transportes Antigos Ltda')");
    for (int f : {70, 71, 72}) {
      const std::string c = std::to_string(f);
      Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (" + c + ", 'Pessoa " + c +
              "', " + (f == 72 ? "0" : "1") + ")");
      Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) VALUES (" + c +
              ", " + c + ", 'Funcionário " + c + "', " + c + ")");
    }
    Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, capacidade_carga, "
            "ativo_inativo, numero_placa, uf_placa) VALUES (8, 'Truck baú', 12000, 'A', 'DEF2G34', 'PR')");
    Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, ativo_inativo) "
            "VALUES (9, 'Toco antigo', 'I')");
    Pedido({.pedido = 201});
    AbreAbaRomaneio();
    MarcaCandidatos({201});
    form_->btnAdicionar->Click();
    form_->pgcRomaneio->SelectPage(form_->tbsDadosTransporte);
  }
  // Types into the edit and leaves it for the next one.
  void Digita(TDBEdit* edit, const std::string& texto) {
    form_->TypeText(edit, texto);
    form_->DBEdit1->SetFocus();
  }
  std::string Campo(const char* campo) { return form_->Q_RomaneioTMP.FieldByName(campo).AsString(); }
};

TEST_F(TransporteMontagemTest, TheCarrierIsLookedUpAndAnInactiveOneRefused) {
  Digita(form_->DBEdit2, "6");
  EXPECT_EQ(Campo("RAZAO_SOCIAL"), "Transportes Sul Ltda");
  EXPECT_EQ(form_->lblTransportadora->Caption, "Transportes Sul Ltda");
  Digita(form_->DBEdit2, "99");
  EXPECT_EQ(Campo("RAZAO_SOCIAL"), "");
  driver_.ExpectMessage(
      "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", mrOk);
  Digita(form_->DBEdit2, "7");
  EXPECT_EQ(form_->ActiveControl(), form_->DBEdit2);  // the focus stays
}

TEST_F(TransporteMontagemTest, TheVehicleBringsItsCrewAndPlate) {
  Execute("INSERT INTO korva_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador) "
          "VALUES (8, 70, 71)");
  Digita(form_->DBEdit7, "8");
  EXPECT_EQ(Campo("VEICULO_DESCRICAO"), "Truck baú");
  EXPECT_EQ(Campo("CAPACIDADE_CARGA"), "12000");
  EXPECT_EQ(Campo("MOTORISTA_NOME"), "Funcionário 70");
  EXPECT_EQ(Campo("ENTREGADOR_NOME"), "Funcionário 71");
  EXPECT_EQ(Campo("PLACA_VEICULO") + "/" + Campo("UF_PLACA"), "DEF2G34/PR");
}

TEST_F(TransporteMontagemTest, ACrewWithoutDelivererFillsTheDriverAlone) {
  Execute("INSERT INTO korva_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador) "
          "VALUES (8, 70, 0)");
  Digita(form_->DBEdit7, "8");
  EXPECT_EQ(Campo("CODIGO_MOTORISTA"), "70");
  EXPECT_EQ(Campo("CODIGO_ENTREGADOR"), "");
}

TEST_F(TransporteMontagemTest, UnknownAndInactiveVehiclesAreRefused) {
  driver_.ExpectMessage("Atenção! Veículo não localizado. Verifique!", mrOk);
  Digita(form_->DBEdit7, "5");
  driver_.ExpectMessage("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mrOk);
  Digita(form_->DBEdit7, "9");
  EXPECT_EQ(Campo("VEICULO_DESCRICAO"), "");
}

TEST_F(TransporteMontagemTest, InactiveDriversAndDeliverersAreRefused) {
  Digita(form_->DBEdit8, "70");
  EXPECT_EQ(form_->lblMotorista->Caption, "Funcionário 70");
  struct Caso {
    TDBEdit* edit;
    const char* mensagem;
  };
  for (const Caso& caso :
       {Caso{form_->DBEdit8, "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de "
                             "Entidades! "},
        Caso{form_->DBEdit9, "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de "
                             "Entidades! "},
        Caso{form_->DBE_Entregador2, "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o "
                                     "Cadastro de Entidades! "}}) {
    driver_.ExpectMessage(caso.mensagem, mrOk);
    Digita(caso.edit, "72");
    EXPECT_EQ(form_->ActiveControl(), caso.edit);
    Digita(caso.edit, "71");
  }
}

TEST_F(TransporteMontagemTest, F3OpensEachEditsOwnSearch) {
  auto pesquisa = CreateForm<TF_PesquisaGlobal>();
  auto pesquisa5 = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal = pesquisa.get();
  F_PesquisaGlobal5 = pesquisa5.get();
  driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& pesquisa) {
    EXPECT_NE(pesquisa.Query.SQL.Text().find("korva_ven.transportadora"), std::string::npos);
    pesquisa.B_Cancela->Click();
  });
  form_->DBEdit2->SetFocus();
  form_->PressKey(VK_F3);
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& pesquisa) {
    ASSERT_EQ(pesquisa.Query.RecordCount(), 1) << pesquisa.Query.SQL.Text();
    EXPECT_EQ(pesquisa.Query.Fields(1).AsString(), "8");
    pesquisa.B_OK->Click();
  });
  form_->DBEdit7->SetFocus();
  form_->PressKey(VK_F3);
  EXPECT_EQ(Campo("CODIGO_VEICULO"), "8");
  EXPECT_EQ(Campo("VEICULO_DESCRICAO"), "Truck baú");
  driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& pesquisa) {
    EXPECT_NE(pesquisa.Query.SQL.Text().find("korva_rh.funcionario"), std::string::npos);
    pesquisa.B_Cancela->Click();
  });
  form_->DBE_Entregador2->SetFocus();
  form_->PressKey(VK_F3);
  F_PesquisaGlobal = nullptr;
  F_PesquisaGlobal5 = nullptr;
}

}  // namespace
}  // namespace korva::test
