// Weights on the load-list detail form: the ordered quantities taken over on show, the scales'
// weight files ("Importar Pesos"), the truck-scale weighing with its search and exit, "Obter Peso"
// and the sanitary certificates.
#include <fstream>

#include "detalhe_romaneio_fixture.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// A line of a scale's weight file (fixed positions).
std::string LinhaPeso(int pedido, const std::string& caixa, const std::string& produto, const std::string& peso,
                      const std::string& quantidade = "001") {
  std::string s(75, ' ');
  const auto put = [&s](size_t posicao, const std::string& texto) { s.replace(posicao - 1, texto.size(), texto); };
  char chave[16];
  std::snprintf(chave, sizeof chave, "%06d", pedido);
  put(1, chave);
  put(8, caixa);
  put(17, "001");
  put(29, produto);
  put(39, peso);
  put(48, "000,500");
  put(56, quantidade);
  put(63, "2026");
  put(67, "03");
  put(69, "17");
  put(72, "22");
  put(74, "15");
  return s;
}

class PesosTest : public DetalheRomaneioFixture {
 protected:
  PesosTest() {
    Execute("UPDATE korva_ven.produto SET codigo_produto = '123'");
    Execute("INSERT INTO korva_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento) "
            "VALUES (1, 'Expedição', 1)");
  }
  void Arquivo(int pedido, const std::vector<std::string>& linhas) {
    char nome[32];
    std::snprintf(nome, sizeof nome, "%06d.EXP", pedido);
    std::ofstream arquivo(pasta_.File(nome), std::ios::binary);
    for (const std::string& linha : linhas) arquivo << linha << "\r\n";
  }
  void Pesagem(int id, const std::string& placa, double liquido, int diasAtras = 0, int cancelado = 0) {
    Execute("INSERT INTO korva_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, tara, peso_bruto, peso_liquido, "
            "data_criacao, data_peso_bruto, cancelado, id_categoria_pesagem) VALUES (" +
            std::to_string(id) + ", 1, '" + placa + "', 'PR', 9000, 9000 + " + std::to_string(liquido) + ", " +
            std::to_string(liquido) + ", TRUNC(SYSDATE) - " + std::to_string(diasAtras) + ", SYSDATE, " +
            std::to_string(cancelado) + ", 1)");
  }
  TempDir pasta_;
};

// --- weights from the orders ---

TEST_F(PesosTest, OrderedQuantitiesBecomeTheWeightsOfItemsNotWeighedYet) {
  Execute("UPDATE korva_ven.parametros SET importa_pesos_pedido = 1 WHERE codigo_empresa = 1");
  // Item 100 weighed already; item 101 and a second item of order 101 not yet.
  Execute("UPDATE korva_ven.item_pedido SET quantidade_peso = 0, quantidade_expedido = 0, expedido = 0 "
          "WHERE sequencial_item_pedido = 101");
  Item(102, 101, 0, 0);
  Execute("UPDATE korva_ven.item_pedido SET quantidade = 7 WHERE sequencial_item_pedido = 102");
  Execute("UPDATE korva_ven.pedido SET expedido = 0");
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(101)));
    EXPECT_EQ(d.Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").AsInteger(), 10);  // the grid shows the result
  });
  const auto item = [&](int id) {
    return Scalar("SELECT quantidade_peso || '|' || quantidade_expedido || '|' || expedido FROM korva_ven.item_pedido "
                  "WHERE sequencial_item_pedido = " + std::to_string(id))
        .AsString();
  };
  EXPECT_EQ(item(100), "30|3|0");  // kept
  EXPECT_EQ(item(101), "10|1|1");  // its ordered weight, one box
  EXPECT_EQ(item(102), "7|1|1");
  // Order 101 has every item shipped; order 100 still has one that is not.
  EXPECT_EQ(Count("SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = 101"), 1);
  EXPECT_EQ(Count("SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = 100"), 0);
}

// --- weight files ---

TEST_F(PesosTest, TheScalesFilesGiveTheBoxesAndTheItemsTheirTotals) {
  Arquivo(100, {LinhaPeso(100, "00000000", "123", "0012,345"), LinhaPeso(100, "55500001", "123", "0010,000", "002")});
  Arquivo(101, {LinhaPeso(101, "55500002", "123", "0020,500")});
  AbreFechamento([&](Detalhe& d) {
    d.PastaArquivosPesos = pasta_.Path().string();
    EXPECT_TRUE(d.CheckBox1->Visible);
    EXPECT_FALSE(d.b_ImportaPesos->Enabled);  // typing weights
    d.CheckBox1->Click();
    EXPECT_TRUE(d.b_ImportaPesos->Enabled);
    EXPECT_FALSE(d.cxGridItens->Editable);
    d.b_ImportaPesos->Click();
    EXPECT_EQ(d.Label3->Caption, "");
    ASSERT_TRUE(d.Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(100)));
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").AsFloat(), 22.345);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote"), 3);
  EXPECT_EQ(Scalar("SELECT numero_caixa || '|' || id_lote || '|' || TO_CHAR(data_producao, 'DD/MM/YYYY HH24:MI') "
                   "FROM korva_ven.item_pedido_lote WHERE sequencial_item_pedido = 100 AND peso = 12.345")
                .AsString(),
            "90123001234|90123001234000000000123001234502603" "17|17/03/2026 22:15");
  EXPECT_EQ(Scalar("SELECT quantidade_expedido || '|' || quantidade_peso || '|' || quantidade_peso_bruto || '|' || expedido "
                   "FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 100")
                .AsString(),
            "3|22,345|23,345|1");
  EXPECT_EQ(Scalar("SELECT quantidade_peso FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 101").AsDouble(), 20.5);
}

TEST_F(PesosTest, AMissingFileStopsTheImportBeforeAnythingIsWritten) {
  Arquivo(100, {LinhaPeso(100, "55500001", "123", "0010,000")});
  AbreFechamento([&](Detalhe& d) {
    d.PastaArquivosPesos = pasta_.Path().string();
    d.CheckBox1->Click();
    driver_.ExpectMessage("Arquivo: (000101.EXP) para importação não Encontrado!!!", mrOk);
    d.b_ImportaPesos->Click();
    EXPECT_EQ(d.Label3->Caption, "Erro na Busca de Arquivos...");
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote"), 0);
}

TEST_F(PesosTest, AMalformedLineOrAnItemOfNoOrderStopsTheWholeImport) {
  const struct {
    const char* caso;
    std::string linha;
    const char* mensagem;
  } casos[] = {
      {"peso", LinhaPeso(101, "55500002", "123", "00x0,500"),
       "Arquivo: (000101.EXP) linha 2: peso líquido com valor inválido (\"00x0,500\")"},
      {"produto", LinhaPeso(101, "55500002", "999", "0020,500"),
       "Arquivo: (000101.EXP) linha 2: produto 999 não cadastrado."},
      {"item", LinhaPeso(555, "55500002", "123", "0020,500"),
       "Arquivo: (000101.EXP) linha 2: o produto 123 não é item do pedido 555."},
  };
  aceitaErros_ = true;
  for (const auto& caso : casos) {
    Arquivo(100, {LinhaPeso(100, "55500001", "123", "0010,000")});
    Arquivo(101, {LinhaPeso(101, "55500003", "123", "0001,000"), caso.linha});
    AbreFechamento([&](Detalhe& d) {
      d.PastaArquivosPesos = pasta_.Path().string();
      d.CheckBox1->Click();
      erros_.messages.clear();
      d.b_ImportaPesos->Click();
      ASSERT_EQ(erros_.messages.size(), 1u) << caso.caso;
      EXPECT_EQ(erros_.messages.front(), caso.mensagem);
      EXPECT_EQ(d.Label3->Caption, "");
    });
    // Nothing of the files stays: a fixed file imports again without doubling the boxes.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote"), 0) << caso.caso;
    EXPECT_EQ(Count("SELECT expedido FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 100"), 0) << caso.caso;
  }
}

// --- the truck-scale weighing ---

TEST_F(PesosTest, TheWeighingSearchOffersTheCompanysWeighingsOfTheLastThreeDays) {
  Pesagem(1, "ABC1D23", 100, 0);
  Pesagem(2, "XYZ9K88", 200, 3);
  Pesagem(3, "OLD1A11", 300, 4);   // created before the server's day minus 3
  Pesagem(4, "CAN1C11", 400, 0, 1);  // cancelled
  Pesagem(5, "NOW5N55", 500);
  Execute("UPDATE korva_pec.pesagem SET data_criacao = SYSDATE WHERE id_pesagem = 5");  // made today after midnight
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal5 = pesquisa.get();
  AbreFechamento([&](Detalhe& d) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
      ASSERT_EQ(f.Query.RecordCount(), 3);
      EXPECT_EQ(f.Query.FieldByName("Pesagem").AsInteger(), 5);  // newest first
      f.Query.Next();
      EXPECT_EQ(f.Query.FieldByName("Pesagem").AsInteger(), 2);
      f.Query.Next();
      f.B_OK->Click();
    });
    d.DBEdit13->SetFocus();
    d.PressKey(VK_F3);
    data::Query& romaneio = d.Romaneio();
    EXPECT_EQ(romaneio.FieldByName("ID_PESAGEM").AsInteger(), 1);
    EXPECT_EQ(romaneio.FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");
    EXPECT_EQ(romaneio.FieldByName("UF_PLACA").AsString(), "PR");
    EXPECT_FALSE(d.DBEdit1->Enabled);
    EXPECT_FALSE(d.cmbUF->Enabled);
    d.B_Grava->Click();
  });
  F_PesquisaGlobal5 = nullptr;
  EXPECT_EQ(Romaneio10("id_pesagem").AsInteger(), 1);
}

TEST_F(PesosTest, TheWeighingExitWarnsOfItsChecksAndKeepsTheWeighing) {
  Pesagem(3, "OLD1A11", 300, 4);
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova "
                          "pesagem!\r\n",
                          mrOk);
    d.TypeText(d.DBEdit13, "3");
    d.DBEdit6->SetFocus();
    EXPECT_EQ(d.ActiveControl(), d.DBEdit13);
    EXPECT_EQ(d.Romaneio().FieldByName("ID_PESAGEM").AsInteger(), 3);
    EXPECT_EQ(d.Romaneio().FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");
    d.TypeText(d.DBEdit13, "");
    d.DBEdit6->SetFocus();
    EXPECT_TRUE(d.DBEdit1->Enabled);
  });
}

TEST_F(PesosTest, ALoadListWeighedWithoutPlateTakesTheWeighingsOnShowAndExpeditionLocksIt) {
  Pesagem(1, "XYZ9K88", 100);
  Execute("UPDATE korva_ven.romaneio SET id_pesagem = 1, placa_veiculo = NULL, uf_placa = NULL");
  Execute("UPDATE korva_ven.parametros SET solicita_placa_expedicao = 1");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.Romaneio().FieldByName("PLACA_VEICULO").AsString(), "XYZ9K88");
    EXPECT_EQ(d.Romaneio().FieldByName("UF_PLACA").AsString(), "PR");
    for (TControl* controle : std::initializer_list<TControl*>{d.DBEdit13, d.btn_pesagem, d.DBEdit1, d.cmbUF}) {
      EXPECT_FALSE(controle->Enabled) << controle->Name();
      EXPECT_EQ(controle->Color, clMenu) << controle->Name();
    }
    d.B_Grava->Click();
  });
  EXPECT_EQ(Romaneio10("placa_veiculo").AsString(), "XYZ9K88");
}

TEST_F(PesosTest, AWeighingWithoutPlateIsRefusedAsNotFound) {
  Execute("INSERT INTO korva_pec.pesagem (id_pesagem, codigo_empresa, tara, peso_bruto, peso_liquido, data_criacao, "
          "cancelado, id_categoria_pesagem) VALUES (2, 1, 9000, 9100, 100, TRUNC(SYSDATE), 0, 1)");
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!", mrOk);
    d.TypeText(d.DBEdit13, "2");
    d.DBEdit6->SetFocus();
    EXPECT_EQ(d.ActiveControl(), d.DBEdit13);
    EXPECT_TRUE(d.DBEdit1->Enabled);  // no plate was found to lock
    SaiSemGravar(d);
  });
  EXPECT_TRUE(Romaneio10("id_pesagem").IsNull());
}

TEST_F(PesosTest, ObterPesoTakesTheWeighingsNetWeightIntoTheCurrentItem) {
  Pesagem(1, "ABC1D23", 1234.5);
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage(
        "Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor verifique!", mrOk);
    d.btnObterPeso->Click();
    EXPECT_EQ(d.ActiveControl(), d.DBEdit13);
    d.Romaneio().FieldByName("ID_PESAGEM").SetAsInteger(77);
    driver_.ExpectMessage("Atenção: A Pesagem informada não foi localizada. Por favor verifique!", mrOk);
    d.btnObterPeso->Click();
    d.Romaneio().FieldByName("ID_PESAGEM").SetAsInteger(1);
    ASSERT_TRUE(d.Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(101)));
    d.btnObterPeso->Click();
    EXPECT_EQ(d.Q_Item_Pedido.State(), data::dsEdit);  // the user posts it
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").AsFloat(), 1234.5);
    d.Q_Item_Pedido.Post();
    d.B_Grava->Click();
  });
  EXPECT_DOUBLE_EQ(Scalar("SELECT quantidade_peso FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 101").AsDouble(),
                   1234.5);
}

// --- sanitary certificates ---

class CertificadosTest : public DetalheRomaneioFixture {
 protected:
  CertificadosTest() { Execute("UPDATE korva_ven.parametros SET utiliza_controle_csn = 1 WHERE codigo_empresa = 1"); }
  std::string Certificados() {
    return Scalar("SELECT LISTAGG(certificado_sanitario_nacional, ',') WITHIN GROUP (ORDER BY id_romaneio_certificado) "
                  "FROM korva_ven.romaneio_certificado WHERE sequencial_romaneio = 10")
        .AsString();
  }
};

TEST_F(CertificadosTest, EnterAddsTheNextCertificateAndAnEmptyOneIsNeverStored) {
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.TabSheet3->TabVisible);
    EXPECT_TRUE(d.DBEditCarregamento->Visible);
    d.PageControl1->SelectPage(d.TabSheet3);
    d.btn_Adiciona->Click();
    EXPECT_EQ(d.ActiveControl(), d.DBGrid2);
    d.TypeText(d.DBGrid2, "CSN-1");
    d.PressKey(VK_RETURN);
    EXPECT_EQ(Certificados(), "CSN-1");  // stored as it is posted
    EXPECT_EQ(d.Q_Certificado.State(), data::dsInsert);
    d.TypeText(d.DBGrid2, "CSN-2");
    d.PressKey(VK_RETURN);
    // Enter on the empty new row drops it and adds nothing more.
    d.PressKey(VK_RETURN);
    EXPECT_EQ(d.Q_Certificado.State(), data::dsBrowse);
    EXPECT_EQ(d.Q_Certificado.RecordCount(), 2);
    // Leaving the column of an empty new row posts nothing and appends nothing more.
    d.btn_Adiciona->Click();
    d.DBGrid2ColExit(d.DBGrid2);
    EXPECT_EQ(d.Q_Certificado.State(), data::dsInsert);
    d.B_Grava->Click();  // the empty row is dropped
  });
  EXPECT_EQ(Certificados(), "CSN-1,CSN-2");
}

TEST_F(CertificadosTest, RemovingNeedsARowAndWritesTheDeletionAtOnce) {
  Execute("INSERT INTO korva_ven.romaneio_certificado VALUES (1, 10, 'CSN-9')");
  AbreFechamento([&](Detalhe& d) {
    d.PageControl1->SelectPage(d.TabSheet3);
    EXPECT_FALSE(d.Modifica1->Enabled);
    d.Exclui1->Click();
    EXPECT_EQ(Certificados(), "");
    driver_.ExpectMessage("Não existe nenhum registro para ser excluído!", mrOk);
    d.btn_excluir->Click();
  });
}

TEST_F(CertificadosTest, TheCertificatesTabIsForTheCompaniesThatKeepThemOutsideFreightMode) {
  Execute("UPDATE korva_ven.parametros SET fechamento_frete_faturamento = 1");
  Execute("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 0");
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.TBS_frete->TabVisible);  // freight mode
    EXPECT_FALSE(d.TabSheet3->TabVisible);
    EXPECT_FALSE(d.lblCarregamento->Visible);
  });
}

}  // namespace
}  // namespace korva::test
