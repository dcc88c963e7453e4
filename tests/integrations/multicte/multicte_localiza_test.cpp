// The search that loads the Multi CTe screen: header, registration, notes and button states.
#include "multicte_fixture.h"

namespace korva::test {
namespace {

using MultiCTeLocalizaTest = MultiCTeFixture;

TEST_F(MultiCTeLocalizaTest, NewLoadListAwaitsItsFirstSend) {
  Nota(1, "A");
  Mostra();
  data::Query& romaneio = form_->Q_Romaneio;
  ASSERT_EQ(romaneio.RecordCount(), 1);
  EXPECT_EQ(romaneio.FieldByName("DESCR_SIT_CARGA_MULTICTE").AsString(), "Aguardando Envio");
  EXPECT_EQ(romaneio.FieldByName("MDFE_DESCRICAO_SITUACAO").AsString(), "Não Emitido");
  EXPECT_EQ(romaneio.FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");
  EXPECT_EQ(romaneio.FieldByName("TIPO_TRANSPORTE").AsInteger(), 0);
  EXPECT_EQ(romaneio.FieldByName("DESCRICAO_TRANSPORTADOR").AsString(), "8 - Transportes Rota Ltda");
  EXPECT_EQ(form_->lblSituacaoCarga->DisplayText(), "Aguardando Envio");
  EXPECT_EQ(form_->btnEnviarNFe->Caption, "Envia");
  EXPECT_FALSE(form_->btnResolveNFe->Enabled);
  EXPECT_FALSE(form_->btnCancelaNFe->Enabled);
  EXPECT_FALSE(form_->btnVisualizaCTe->Enabled);
  EXPECT_FALSE(form_->btnImprimeMDFe->Enabled);
  EXPECT_TRUE(form_->Q_DadosAPI.Active());
  EXPECT_EQ(form_->Q_Remetente.FieldByName("CODIGO_MUNICIPIO_IBGE").AsInteger(), 3550308);
  EXPECT_EQ(form_->Q_Transportadora.FieldByName("CNPJ_CPF").AsString(), "33.333.333/0001-33");
  EXPECT_TRUE(form_->FXMLRequest != nullptr);
}

TEST_F(MultiCTeLocalizaTest, RegisteredLoadEnablesResendResolveCancelAndDocuments) {
  const int pedido = Nota(1, "A");
  Registro(1, 4000, "ProntoTransporte", "", "A");
  Item(1, pedido, 4000, 1, "A");
  Mostra();
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("DESCR_SIT_CARGA_MULTICTE").AsString(), "Pronto para Transporte");
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("MDFE_DESCRICAO_NUMERO").AsString(), "77 - 1");
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("MDFE_DESCRICAO_SITUACAO").AsString(), "Autorizada");
  EXPECT_EQ(form_->btnEnviarNFe->Caption, "Reenvia");
  for (TButton* botao : {form_->btnResolveNFe, form_->btnCancelaNFe, form_->btnVisualizaCTe, form_->btnImprimeCTe,
                         form_->btnVisualizaMDFe, form_->btnImprimeMDFe})
    EXPECT_TRUE(botao->Enabled) << botao->Name();
  data::Query& notas = form_->Q_NotasFiscais;
  EXPECT_EQ(notas.FieldByName("CTE_INTEGRADO").AsString(), "SIM");
  EXPECT_EQ(notas.FieldByName("DESCRICAO_CTE_SITUACAO").AsString(), "Autorizada");
  EXPECT_EQ(notas.FieldByName("CTE_NUMERO").AsInteger(), 901);
}

TEST_F(MultiCTeLocalizaTest, CancelledRegistrationShowsNoHeaderNorItsCTe) {
  const int pedido = Nota(1, "A");
  Registro(1, 4000, "Cancelada", "C", "A");
  Item(1, pedido, 4000, 1, "A");
  Mostra();
  EXPECT_TRUE(form_->Q_Romaneio.IsEmpty());
  EXPECT_EQ(form_->lblSituacaoCarga->DisplayText(), "");
  data::Query& notas = form_->Q_NotasFiscais;
  ASSERT_EQ(notas.RecordCount(), 1);
  EXPECT_TRUE(notas.FieldByName("ID_ITEM_MULTICTE").IsNull());
  EXPECT_EQ(notas.FieldByName("CTE_INTEGRADO").AsString(), "NÃO");
  // The buttons keep their initial state and the company's data sets stay closed.
  EXPECT_EQ(form_->btnEnviarNFe->Caption, "Envia");
  EXPECT_FALSE(form_->Q_DadosAPI.Active());
}

TEST_F(MultiCTeLocalizaTest, NotesCarrySelectionSituationAndCountOfNotIntegrated) {
  const int p1 = Nota(3, "A");
  Nota(1, "P");
  Nota(2, "D");
  Registro(1, 4000, "AgNFe", "");
  Item(1, p1, 4000, 1, "T");
  Mostra();
  data::Query& notas = form_->Q_NotasFiscais;
  ASSERT_EQ(notas.RecordCount(), 3);
  EXPECT_EQ(Selecao(), "110");
  notas.First();
  EXPECT_EQ(notas.FieldByName("TOTAL_NAO_INTEGRADO").AsInteger(), 2);
  EXPECT_EQ(notas.FieldByName("SITUACAO_NOTA").AsString(),
            Scalar("SELECT SUBSTR(korva_nfe.descricao_situacao('P'), 1, 100) FROM dual").AsString());
  EXPECT_EQ(notas.FieldByName("NOME_DEST").AsString(), "Mercado Bom Preço");
  EXPECT_EQ(notas.FieldByName("LOGRADOURO_DEST").AsString(), "Av. B");
  EXPECT_EQ(notas.FieldByName("NUMERO_CARTAO_CIOT_DEST").AsString(), "0");
  // The first note has no CT-e: the CT-e buttons stay off.
  EXPECT_FALSE(form_->btnVisualizaCTe->Enabled);
  notas.Last();
  EXPECT_EQ(notas.FieldByName("DESCRICAO_CTE_SITUACAO").AsString(), "Transmitida");
}

TEST_F(MultiCTeLocalizaTest, RedeliveredOrderNeedsItsFinishedDeliveryControl) {
  const int reentregue = Nota(1, "A", 1);
  const int pendente = Nota(2, "A", 1);
  Nota(3, "A");
  Execute("INSERT INTO korva_ven.controle_pedido_entregas (sequencial_pedido, sequencial_romaneio_reentrega, situacao) VALUES (" + std::to_string(reentregue) + ", 10, 'F')");
  Execute("INSERT INTO korva_ven.controle_pedido_entregas (sequencial_pedido, sequencial_romaneio_reentrega, situacao) VALUES (" + std::to_string(pendente) + ", 10, 'A')");
  Mostra();
  std::vector<int> numeros;
  data::Query& notas = form_->Q_NotasFiscais;
  for (notas.First(); !notas.Eof(); notas.Next()) numeros.push_back(notas.FieldByName("NUMERO_DOCUMENTO").AsInteger());
  EXPECT_EQ(numeros, (std::vector<int>{1, 3}));
}

TEST_F(MultiCTeLocalizaTest, OrderRegisteredInTwoLoadListsShowsOncePerRegistration) {
  const int pedido = Nota(1, "A");
  Item(1, pedido, 4000, 0, "A", 10);
  Item(2, pedido, 5000, 1, "A", 11);
  Mostra();
  EXPECT_EQ(form_->Q_NotasFiscais.RecordCount(), 2);
}

TEST_F(MultiCTeLocalizaTest, DriverAndDistanceComeFromTheLoad) {
  Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) "
          "VALUES (3, 700, 'João Motorista', '123.456.789-00')");
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, id_entidade) VALUES (1, 55, 3)");
  Execute("INSERT INTO korva_ven.setor_entrega (sequencial_setor_entrega, distancia_km) VALUES (2, 340)");
  Execute("UPDATE korva_ven.romaneio SET codigo_motorista = 55, sequencial_setor_entrega = 2");
  Nota(1, "A");
  Mostra();
  data::Query& notas = form_->Q_NotasFiscais;
  EXPECT_EQ(notas.FieldByName("NOME_MOTORISTA").AsString(), "João Motorista");
  EXPECT_EQ(notas.FieldByName("TOTAL_KM").AsFloat(), 340);
  Execute("UPDATE korva_ven.romaneio SET km_inicial = 1000, km_final = 1120");
  form_->B_LocalizaClick(nullptr);
  EXPECT_EQ(form_->Q_NotasFiscais.FieldByName("TOTAL_KM").AsFloat(), 120);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

class MultiCTeConsultasTest : public MultiCTeFixture {
 protected:
  std::vector<std::string> Veiculos() {
    data::Query& veiculo = form_->Q_Veiculo;
    veiculo.Close();
    veiculo.ParamByName("SEQUENCIAL_ROMANEIO").SetAsString("10");
    veiculo.Open();
    std::vector<std::string> linhas;
    for (veiculo.First(); !veiculo.Eof(); veiculo.Next())
      linhas.push_back(veiculo.FieldByName("ORDEM").AsString() + " " + veiculo.FieldByName("PLACA_VEICULO").AsString() +
                       " " + veiculo.FieldByName("TIPO_VEICULO").AsString() + " " +
                       veiculo.FieldByName("TIPO_RODADO").AsString() + " " +
                       veiculo.FieldByName("TIPO_CARROCERIA").AsString() + " " +
                       veiculo.FieldByName("DESCRICAO_MODELO_VEICULAR").AsString());
    return linhas;
  }
};

TEST_F(MultiCTeConsultasTest, OnePerPlateAndSecondTrailerNeedsItsEquipment) {
  Execute("INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao) VALUES (4, 'Cavalo')");
  Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, tipo_carroceria, "
          "codigo_tipo) VALUES (1, 'ABC-1D23', '03', '05', 4)");
  Execute("UPDATE korva_ven.romaneio SET placa_reboque1 = 'REB-0001', placa_reboque2 = 'REB 0002'");
  EXPECT_EQ(Veiculos(), (std::vector<std::string>{"1 ABC1D23 0 3 6 Cavalo", "2 REB0001 1 0 0 "}));
  Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, tipo_carroceria) "
          "VALUES (2, 'REB-0002', '07', '02')");
  EXPECT_EQ(Veiculos(), (std::vector<std::string>{"1 ABC1D23 0 3 6 Cavalo", "2 REB0001 1 0 0 ", "3 REB0002 1 0 2 "}));
}

TEST_F(MultiCTeConsultasTest, ItemCargoTypeFollowsItsConservation) {
  Execute("INSERT INTO korva_mat.grupo (codigo_grupo, nome) VALUES (1, 'Bovinos')");
  Execute("INSERT INTO korva_ven.tipo_conservacao VALUES (1, 'Resfriado')");
  Execute("INSERT INTO korva_ven.tipo_conservacao VALUES (2, 'CONGELADO')");
  struct Caso {
    std::string conservacoes;  // one product row per letter: R chilled, C frozen, O other
    int codigo;
    std::string descricao;
  };
  const std::vector<Caso> casos = {{"R", 1, "RESFRIADO"}, {"CC", 2, "CONGELADO"}, {"RC", 3, "MISTA"}, {"O", 3, "MISTA"}};
  int produto = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.conservacoes);
    Execute("DELETE korva_nfe.item_nota");
    Execute("DELETE korva_ven.produto");
    const std::string material = std::to_string(++produto);
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, codigo_grupo, peso_bruto) VALUES (" + material +
            ", 'Carne', 1, 25)");
    for (char c : caso.conservacoes)
      Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, "
              "id_tipo_conservacao) VALUES (" + std::to_string(++produto) + ", 'P1', " + material + ", " +
              (c == 'R' ? "1" : c == 'C' ? "2" : "NULL") + ")");
    Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto) "
            "VALUES (1, 1, 1, 'P1')");
    data::Query& itens = form_->Q_ItensNotaFiscal;
    itens.Close();
    itens.ParamByName("ID_NOTA_FISCAL").SetAsInteger(1);
    itens.Open();
    ASSERT_FALSE(itens.IsEmpty());
    EXPECT_EQ(itens.FieldByName("CODIGO_TIPO_CARGA").AsInteger(), caso.codigo);
    EXPECT_EQ(itens.FieldByName("DESCRICAO_TIPO_CARGA").AsString(), caso.descricao);
    EXPECT_EQ(itens.FieldByName("DESCRICAO_GRUPO").AsString(), "Bovinos");
    EXPECT_EQ(itens.FieldByName("PESO_BRUTO").AsFloat(), 25);
  }
}

TEST_F(MultiCTeConsultasTest, ImportParametersReadNullsAsZero) {
  data::Query& parametro = form_->Q_ParametroMultiCte;
  parametro.ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
  parametro.Open();
  EXPECT_EQ(parametro.FieldByName("MULTICTE_CATEGORIA").AsInteger(), 0);
  EXPECT_EQ(parametro.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger(), 0);
  EXPECT_TRUE(parametro.FieldByName("DESCRICAO_CONTA_CONTABIL").IsNull());
}

}  // namespace
}  // namespace korva::test
