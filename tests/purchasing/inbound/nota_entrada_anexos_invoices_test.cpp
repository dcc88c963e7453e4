// Two tabs of the inbound-invoice detail: "Anexos" (files of the invoice, stored whole, opened
// from the temporary folder under a name that stays in it; the payables' attachments listed but
// not changed here) and "Invoices" (the expense spread over export invoices, each written as it
// is posted or deleted, one export invoice once, the sum never above the invoice's total).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "nota_entrada_fixture.h"

#include "frame/files/folders.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/os/shell.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_anexos_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Anexos_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;

std::string Le(const std::string& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
}

class NotaEntradaAnexosTest : public NotaEntradaFixture {
 protected:
  NotaEntradaAnexosTest() { Nota({.sequencial = 1}); }
  TempDir pasta_;
  os::ScopedShellRecorder shell_;
};

TEST_F(NotaEntradaAnexosTest, OArquivoEGuardadoInteiroEAbertoDaPastaTemporaria) {
  const std::string caminho = pasta_.File("danfe_entrada_anexo.pdf");
  std::ofstream(caminho, std::ios::binary) << "%PDF nota";
  Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.tabAnexos);
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Anexos_Novo>([&](TF_Nota_Entrada_Detalhe_Anexos_Novo& a) {
      EXPECT_EQ(a.MainTable->FieldByName("ORIGEM").AsString(), "Nota Entrada");
      driver_.ExpectMessage("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", mrOk);
      a.B_Grava->Click();
      driver_.ExpectOpenFile(caminho);
      a.B_Anexo->Click();
      EXPECT_EQ(a.edtArquivo->Text(), "danfe_entrada_anexo.pdf");
      driver_.ExpectMessage(
          "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.", mrOk);
      a.B_Grava->Click();
      a.TypeText(a.edtDescricao, "DANFE do fornecedor");
      a.B_Grava->Click();
    });
    d.B_AdicionaAnexos->Click();
    // A description change keeps the stored bytes.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Anexos_Novo>([&](TF_Nota_Entrada_Detalhe_Anexos_Novo& a) {
      a.TypeText(a.edtDescricao, "DANFE conferida");
      a.B_Grava->Click();
    });
    d.view_AnexosDblClick(d.view_Anexos);
    d.B_Sair->Click();
  });
  std::filesystem::remove(caminho);
  EXPECT_EQ(Scalar("SELECT descricao || '|' || nome_arquivo || '|' || sequencial_nota_entrada FROM "
                   "korva_mat.nota_entrada_anexos").AsString(),
            "DANFE conferida|danfe_entrada_anexo.pdf|1");
  Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.tabAnexos);
    d.view_Anexos->ClickCellButton(0, d.cxGridAnexosDBTVNOME_ARQUIVO);
    d.B_Sair->Click();
  });
  ASSERT_EQ(shell_.Calls().size(), 1u);
  EXPECT_EQ(shell_.Calls()[0].path, PastaTemporaria() + "danfe_entrada_anexo.pdf");
  EXPECT_EQ(Le(shell_.Calls()[0].path), "%PDF nota");
}

TEST_F(NotaEntradaAnexosTest, AnexosDosTitulosSaoListadosMasNaoMudamAqui) {
  // Payable 30 points at the invoice; payable 31 is linked through a due-date row. Once the
  // invoice has due-date rows, only the linked payables' attachments are listed.
  for (const char* sql : {
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, sequencial_nota_entrada) "
           "VALUES (30, 'T30', 1)",
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo) VALUES (31, 'T31')",
           "INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, "
           "nome_arquivo, arquivo) VALUES (5, 30, 'Boleto', '../../fora/boleto_entrada_anexo.txt', NULL)",
           "INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, "
           "nome_arquivo) VALUES (6, 31, 'Recibo', 'recibo.pdf')",
       })
    Execute(sql);
  Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.tabAnexos);
    d.PageControl1Change(d.PageControl1);
    ASSERT_EQ(d.Q_NotaEntradaAnexos.RecordCount(), 1);
    EXPECT_EQ(d.Q_NotaEntradaAnexos.FieldByName("ORIGEM").AsString(), "Título - T30");
    EXPECT_FALSE(d.B_ModificaAnexos->Enabled);
    EXPECT_FALSE(d.B_ExcluiAnexos->Enabled);
    // A stored name with folders opens under its last part, inside the temporary folder.
    d.view_Anexos->ClickCellButton(0, d.cxGridAnexosDBTVNOME_ARQUIVO);
    d.B_Sair->Click();
  });
  ASSERT_EQ(shell_.Calls().size(), 1u);
  EXPECT_EQ(shell_.Calls()[0].path, PastaTemporaria() + "boleto_entrada_anexo.txt");
  Execute("INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
          "VALUES (1, 31, 100)");
  Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.Q_NotaEntradaAnexos.RecordCount(), 1);
    EXPECT_EQ(d.Q_NotaEntradaAnexos.FieldByName("ORIGEM").AsString(), "Título - T31");
    d.B_Sair->Click();
  });
}

// Export invoices 1 and 2 of sales orders 7 and 8 (company 1); the invoice's total is 100.
class NotaEntradaInvoicesTest : public NotaEntradaFixture {
 protected:
  NotaEntradaInvoicesTest() : pesquisa_(CreateForm<TF_PesquisaGlobal2>()) {
    F_PesquisaGlobal2 = pesquisa_.get();
    Nota({.sequencial = 1});
    Execute("UPDATE korva_mat.categoria_nota_entrada SET utiliza_invoice = 1");
    for (const char* sql : {
             "INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa) VALUES (7, 'Carne China', 1)",
             "INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa) VALUES (8, 'Couro', 1)",
             "INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (1, 'INV-001', 7)",
             "INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (2, 'INV-002', 8)",
         })
      Execute(sql);
  }
  ~NotaEntradaInvoicesTest() override { F_PesquisaGlobal2 = nullptr; }

  // A new row with the export invoice chosen in the search and its expense value, posted.
  void Adiciona(TF_Nota_Entrada_Detalhe_Novo& d, int invoice, double valor) {
    d.SpeedButton4->Click();
    driver_.OnShowModal<TF_PesquisaGlobal2>([invoice](TF_PesquisaGlobal2& p) {
      ASSERT_TRUE(p.Query.Locate("Código", Variant(invoice)));
      p.B_OK->Click();
    });
    d.cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(d.view_NotaEntradaInvoice, 0);
    d.Q_NotaEntradaInvoice.FieldByName("VALOR").SetAsFloat(valor);
    try {
      d.Q_NotaEntradaInvoice.Post();
    } catch (const EAbort&) {
    }
  }

  std::string Linhas() {
    return Scalar("SELECT LISTAGG(id_invoice || '=' || valor, ';') WITHIN GROUP (ORDER BY id_nota_entrada_invoice) "
                  "FROM korva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 1")
        .AsString();
  }

  Owned<TF_PesquisaGlobal2> pesquisa_;
};

TEST_F(NotaEntradaInvoicesTest, CadaInvoiceUmaVezESomaAteOTotal) {
  Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.TabInvoice->TabVisible);
    d.PageControl1->SetActivePage(d.TabInvoice);
    Adiciona(d, 1, 60);
    EXPECT_EQ(d.Q_NotaEntradaInvoice.FieldByName("DESCRICAO").AsString(), "Carne China");
    EXPECT_EQ(d.Q_NotaEntradaInvoice.FieldByName("NUMERO_INVOICE").AsString(), "INV-001");
    EXPECT_EQ(Linhas(), "1=60");
    // The same export invoice again: refused and the new row discarded.
    driver_.ExpectMessage(
        "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !", mrOk);
    Adiciona(d, 1, 10);
    EXPECT_EQ(d.Q_NotaEntradaInvoice.RecordCount(), 1);
    // Up to the total is accepted; a cent more shows the error with the footer.
    Adiciona(d, 2, 40);
    EXPECT_EQ(Linhas(), "1=60;2=40");
    EXPECT_DOUBLE_EQ(d.valor_total_invoice.AsDouble(), 100);
    d.Q_NotaEntradaInvoice.Edit();
    d.Q_NotaEntradaInvoice.FieldByName("VALOR").SetAsFloat(40.01);
    driver_.ExpectMessage("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ", mrOk);
    d.Q_NotaEntradaInvoice.Post();
    std::string texto;
    driver_.ExpectMessage("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ", mrOk);
    d.cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(texto);
    EXPECT_EQ(texto, "100,01");
    // Deleting asks first and writes at once.
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    d.SpeedButton6->Click();
    EXPECT_EQ(Linhas(), "1=60");
    // Closing checks the sum against the total.
    driver_.ExpectMessage("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
                          mrYes);
    d.B_Sair->Click();
  });
}

}  // namespace
}  // namespace korva::test
