// The manual-invoice list's actions: opening the header for a new, changed or viewed note,
// deleting a note, the hand-over to the electronic-document manager and the tax lines generated
// when the list closes.
#include "edoc/manager/edoc_form.h"
#include "edoc/nfse/gerenciador_nfse.h"
#include "frame/korva_clausula_in.h"
#include "nota_avulsa_fixture.h"

namespace korva::test {
namespace {

using invoicing::TF_Nota_Avulsa_Detalhe;

class NotaAvulsaAcoesTest : public NotaAvulsaFixture {
 protected:
  // The fourteen menu items the list switches on the header form.
  static std::vector<TMenuItem*> MenusDetalhe(TF_Nota_Avulsa_Detalhe& d) {
    return {d.Novo1,     d.Grava1,    d.Adiciona1, d.Modifica1, d.Exclui1,      d.Adiciona2, d.Modifica2,
            d.Exclui2,   d.Adiciona3, d.Modifica3, d.Exclui3,   d.Reprocessar1, d.Adiciona4, d.Exclui4};
  }
  static int MenusHabilitados(TF_Nota_Avulsa_Detalhe& d) {
    int habilitados = 0;
    for (TMenuItem* item : MenusDetalhe(d)) habilitados += item->Enabled ? 1 : 0;
    return habilitados;
  }
  void Transferencias(int nota, int quantas) {
    for (int i = 0; i < quantas; ++i)
      Execute("INSERT INTO korva_mat.transferencia VALUES (" + std::to_string(nota * 10 + i) + ", " +
              std::to_string(nota) + ")");
  }
};

TEST_F(NotaAvulsaAcoesTest, NotaEmitidaAbreOCabecalhoSoParaVer) {
  Nota({.nota = 1, .situacao = "I"});
  Mostra();
  form_->CkbEmitidas->Click();
  Localiza();
  bool mostrado = false;
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    mostrado = true;
    EXPECT_EQ(d.MainTable->State(), data::DataSetState::dsBrowse);
    EXPECT_TRUE(d.DBEdit2->ReadOnly);
    EXPECT_TRUE(d.DBEdit11->ReadOnly);
    EXPECT_FALSE(d.DBMemo1->Enabled);
    EXPECT_FALSE(d.B_Grava->Enabled);
    EXPECT_FALSE(d.b_transportadora->Enabled);
    EXPECT_TRUE(d.B_Sair->Enabled);
    EXPECT_EQ(MenusHabilitados(d), 0);
    d.B_Sair->Click();
  });

  form_->B_Altera->Click();

  EXPECT_TRUE(mostrado);
}

TEST_F(NotaAvulsaAcoesTest, NotaComUmaTransferenciaSoMudaNumeroObservacoesETransporte) {
  Nota({.nota = 1});
  Transferencias(1, 1);
  Mostra();
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.MainTable->State(), data::DataSetState::dsEdit);
    EXPECT_TRUE(d.DBEdit1->ReadOnly);
    EXPECT_TRUE(d.DBEdit17->ReadOnly);
    EXPECT_FALSE(d.DBCheckNotaManual->Enabled);
    EXPECT_FALSE(d.DBEdit2->ReadOnly);
    EXPECT_TRUE(d.DBMemo1->Enabled);
    EXPECT_TRUE(d.DBMemo2->Enabled);
    for (TDBEdit* edit : {d.DBEdit11, d.DBEditEspecieVolumes, d.DBEditQuantidadeVolumes,
                          d.DBEditPesoLiquido, d.DBEditPesoBruto, d.DBEditPlaca, d.DBEditUFPlaca})
      EXPECT_FALSE(edit->ReadOnly) << edit->Name();
    EXPECT_TRUE(d.b_transportadora->Enabled);
    EXPECT_FALSE(d.B_Novo->Enabled);
    EXPECT_TRUE(d.B_Grava->Enabled);
    EXPECT_EQ(MenusHabilitados(d), 1);
    EXPECT_TRUE(d.Grava1->Enabled);
    d.TypeText(d.DBMemo1, "Transferência entre filiais");
    d.TypeText(d.DBEdit2, "777");
    d.B_Grava->Click();
  });

  form_->B_Altera->Click();

  EXPECT_EQ(Scalar("SELECT observacoes_corpo FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(),
            "Transferência entre filiais");
  EXPECT_EQ(Count("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1"), 777);
}

TEST_F(NotaAvulsaAcoesTest, NotaComDuasTransferenciasAbreToda) {
  Nota({.nota = 1});
  Transferencias(1, 2);
  Mostra();
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_FALSE(d.DBEdit1->ReadOnly);
    EXPECT_TRUE(d.DBCheckNotaManual->Enabled);
    EXPECT_TRUE(d.B_Novo->Enabled);
    // Modify and delete of the lines and of the receivables wait for a line and a receivable.
    EXPECT_EQ(MenusHabilitados(d), 10);
    EXPECT_FALSE(d.Modifica1->Enabled);
    EXPECT_FALSE(d.Exclui2->Enabled);
    d.B_Sair->Click();
  });

  form_->B_Altera->Click();
}

TEST_F(NotaAvulsaAcoesTest, AlterarGravaANotaPeloCabecalho) {
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET prorrogacao_vencimento = 5 WHERE sequencial_nota_saida = 1");
  Mostra();
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.MainTable, &form_->Q_Nota_Saida);
    d.TypeText(d.DBMemo2, "Entregar pela manhã");
    d.PageControl1->SetActivePage(d.TabSheetTrans);
    d.TypeText(d.DBEditPlaca, "ABC1D23");
    d.B_Grava->Click();
  });

  form_->DBGrid1->DblClick();

  EXPECT_EQ(Scalar("SELECT observacoes_adicionais || '/' || placa_veiculo || '/' || NVL(situacao, '-') || '/' || "
                   "prorrogacao_vencimento || '/' || valor_ipi "
                   "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1")
                .AsString(),
            "Entregar pela manhã/ABC1D23/-/5/0");
}

TEST_F(NotaAvulsaAcoesTest, DuploCliqueNaoAbreNotaCancelada) {
  Nota({.nota = 1, .situacao = "C"});
  Mostra();
  form_->CkbCanceladas->Click();
  Localiza();

  form_->DBGrid1->DblClick();  // no header is scripted: showing one would fail
  EXPECT_FALSE(form_->B_Altera->Enabled);
}

TEST_F(NotaAvulsaAcoesTest, NovaNotaAbreOCabecalhoInserindoComTudoHabilitado) {
  Mostra();
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.MainTable->State(), data::DataSetState::dsInsert);
    EXPECT_FALSE(d.DBEdit1->ReadOnly);
    EXPECT_EQ(MenusHabilitados(d), 10);
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    d.B_Sair->Click();
  });

  form_->B_Novo->Click();

  EXPECT_EQ(form_->Q_Nota_Saida.State(), data::DataSetState::dsBrowse);
  EXPECT_TRUE(Notas().empty());
}

TEST_F(NotaAvulsaAcoesTest, ExcluirNotaComItensOuTitulosAvisaENaoExclui) {
  Nota({.nota = 1});
  Nota({.nota = 2, .diasAtras = 1});
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) VALUES (1, 1)");
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber) VALUES (50)");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (50, 2)");
  Mostra();

  driver_.ExpectMessage(
      "Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota.", mrOk);
  Seleciona(1);
  form_->B_Exclui->Click();
  driver_.ExpectMessage(
      "Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota.",
      mrOk);
  Seleciona(2);
  form_->Exclui1->Click();

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 2);
}

TEST_F(NotaAvulsaAcoesTest, ExcluirPerguntaEExcluiQuandoConfirmado) {
  Nota({.nota = 1});
  Nota({.nota = 2, .diasAtras = 1});
  // A link whose receivable no longer exists does not hold the note.
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (51, 2)");
  Mostra();

  driver_.ExpectMessage("Deseja excluir registro?", mrNo);
  Seleciona(2);
  form_->B_Exclui->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 2);

  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  form_->B_Exclui->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 2"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1);
}

TEST_F(NotaAvulsaAcoesTest, EDocSemNotaEletronicaOuDeCategoriaForaDoSistemaAvisa) {
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, "
          "nfe_transmitida_fora_sistema) VALUES (7, 'Produtor', 1)");
  Nota({.nota = 1});
  Nota({.nota = 2, .diasAtras = 1, .idNotaFiscal = 20, .categoria = 7});
  Mostra();

  driver_.ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mrOk);
  Seleciona(1);
  form_->b_eDoc->Click();
  driver_.ExpectMessage(
      "ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Quorivel (eDoc).", mrOk);
  Seleciona(2);
  form_->eDoc1->Click();
}

TEST_F(NotaAvulsaAcoesTest, EDocDeNFeEntregaSoANotaCorrenteAoGerenciador) {
  for (int id : {20, 21})
    Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, situacao) "
            "VALUES (" + std::to_string(id) + ", 1, 'A', 1, 'D')");
  Nota({.nota = 1, .idNotaFiscal = 20});
  Nota({.nota = 2, .diasAtras = 1, .idNotaFiscal = 21});
  Mostra();
  std::vector<int> mostradas;
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& gerenciador) {
    data::Query& notas = gerenciador.Q_NFe;
    for (notas.First(); !notas.Eof(); notas.Next()) mostradas.push_back(notas.FieldByName("ID_NOTA_FISCAL").AsInteger());
    gerenciador.Close();
  });

  Seleciona(2);
  form_->DBGrid1->ClickCell(0, 0, {ssCtrl});  // note 1 joins the selection and is the current row
  // The manager has no document service here: it says so and still lists the note.
  driver_.ExpectMessageContaining("Host não configurado", mrOk);
  driver_.ExpectMessageContaining("Não foi possível localizar o certificado digital.", mrOk);
  form_->b_eDoc->Click();

  EXPECT_EQ(mostradas, (std::vector<int>{20}));
}

TEST_F(NotaAvulsaAcoesTest, EDocDeNotaDeServicoEntregaSoAsSelecionadasNaOrdem) {
  for (int nota : {1, 2, 3}) Nota({.nota = nota, .diasAtras = nota, .especie = "NFSe", .idNotaFiscal = 100 + nota});
  Nota({.nota = 4, .diasAtras = 4, .especie = "NFSe"});  // selected, but without an electronic note
  for (int nota : {1, 2, 3})
    Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, "
            "situacao, especie) VALUES (" + std::to_string(100 + nota) + ", 1, " + std::to_string(nota) + ", 1, 'D', 'NFSe')");
  Mostra();
  // The manager's NFS-e page receives the selected service notes under IN-list 10, in their order.
  edoc::TGerenciadorNFSe::RegistraGerenciadorNFSe();
  std::vector<int> entregues;
  int listadas = 0;
  driver_.ExpectMessageContaining("Host não configurado", mrOk);
  driver_.ExpectMessageContaining("Não foi possível localizar o certificado digital.", mrOk);
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& gerenciador) {
    EXPECT_EQ(gerenciador.PageControl1->ActivePage(), gerenciador.TabSheetNFSe);
    listadas = gerenciador.Q_NFSe.RecordCount();
    data::Query lidas("Data_Base");
    lidas.SQL.SetText("SELECT numero FROM korva.clausula_in WHERE chave = 10 ORDER BY ROWID");
    lidas.Open();
    for (; !lidas.Eof(); lidas.Next()) entregues.push_back(lidas.Fields(0).AsInteger());
    gerenciador.Close();
  });

  Seleciona(3);
  form_->DBGrid1->ClickCell(3, 0, {ssCtrl});  // note 4
  form_->DBGrid1->ClickCell(0, 0, {ssCtrl});  // note 1, now the current row
  form_->b_eDoc->Click();
  edoc::TGerenciadorNFSe::RetiraGerenciadorNFSe();

  EXPECT_EQ(entregues, (std::vector<int>{103, 101}));
  EXPECT_EQ(listadas, 2);
  EXPECT_EQ(form_->Q_Nota_Saida.RecNo(), 1) << "the list is read again";
}

TEST_F(NotaAvulsaAcoesTest, FecharGeraTributacaoDeNotaBrasileiraSemTributacao) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, valor_total, "
          "icms) VALUES (1, 1, 100, 12)");
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, valor_total, "
          "icms) VALUES (2, 1, 50.5, 12)");
  Mostra();

  form_->B_Sair->Click();

  EXPECT_EQ(Scalar("SELECT base_calculo || '/' || aliquota || '/' || imposto_debitado FROM korva_fis.tributacao_saida "
                   "WHERE sequencial_nota_saida = 1")
                .AsString(),
            "150,5/12/18,06");
}

TEST_F(NotaAvulsaAcoesTest, FecharNaoMexeEmNotaComTributacaoOuDeOutroPais) {
  Nota({.nota = 1, .empresa = 2});
  Nota({.nota = 2});
  for (int nota : {1, 2})
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
            "valor_total, icms) VALUES (" + std::to_string(nota) + ", " + std::to_string(nota) + ", 100, 12)");
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5101, 'Venda', 'S')");
  Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS')");
  Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
          "codigo_natureza_operacao, codigo_tipo_imposto, base_calculo) VALUES (9, 2, 5101, 1, 1)");
  Mostra();
  form_->B_Sair->Click();  // company 1: note 2 already has its tax line
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.tributacao_saida"), 1);

  Mostra();
  form_->combo_empresas->SelectKey(Variant(2));
  Localiza();
  form_->B_Sair->Click();  // company 2 is not in Brazil
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.tributacao_saida"), 1);
}

}  // namespace
}  // namespace korva::test
