#pragma once
// Script steps that korva-host run tests of the demo company share.
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_paths.h"

namespace korva::test {

// A script of the journeys, as its file under scripts/roteiros holds it ("jornada2/envio.txt").
inline std::string Roteiro(const std::string& caminho) {
  std::ifstream arquivo(SourceDir() + "/scripts/roteiros/" + caminho);
  std::stringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

// On the invoicing screen (executa_faturamento): the ready and the invoiced load lists listed, the
// one the grid's `marca` names ("1", "where COLUMN = text") invoiced. The script then stands on
// TF_Faturamento.
inline std::string FaturaRomaneioMarcado(const std::string& marca) {
  return "form TF_Faturamento\n"
         "check cbAptosFaturar on\n"
         "check cbFaturados on\n"
         "click B_Localiza\n"
         "grid cxGrid1DBTableView1 mark " + marca + "\n"
         "click b_faturar\n"
         "message Yes Confirma a geração do Faturamento ?\n"
         "message OK Processamento Concluído!\n";
}

// The first one invoiced.
inline std::string FaturaPrimeiroRomaneio() { return FaturaRomaneioMarcado("1"); }

// On the issued notes' list (Ex_F_NotasFiscais), its filters `filtros` checked ("check CkbEmitidas
// on\n" …): the first note listed gets a correction letter of `correcao`, which the service
// registers; the script then closes the list.
inline std::string CartaCorrecaoNaPrimeiraNota(const std::string& filtros, const std::string& correcao) {
  return "form TF_NotasFiscais\n" + filtros +
         "click B_Localiza\n"
         "grid DBGrid1 row 1\n"
         "click btnCartaCorrecao\n"
         "form TF_CartaCorrecaoEletronica\n"
         "click B_Novo\n"
         "form TF_CartaCorrecaoEletronicaDetalhe\n"
         "type cxMemoTextoCorrecao = " + correcao + "\n"
         "click B_Grava\n"
         "message-containing ok Carta de Correção enviada com sucesso!\n"
         "form TF_CartaCorrecaoEletronica\n"
         "click B_Sair\n"
         "form TF_NotasFiscais\n"
         "close\n";
}

// Load list `romaneio` invoiced, then opened in the electronic-document manager. The script then
// stands on TF_eDoc.
inline std::string FaturaRomaneioNoGerenciador(int romaneio) {
  const std::string marca = "where cxGrid1DBTableView1SEQUENCIAL_ROMANEIO = " + std::to_string(romaneio);
  return FaturaRomaneioMarcado(marca) +
         "grid cxGrid1DBTableView1 mark " + marca + "\n"
         "click b_eDoc\n"
         "form TF_eDoc\n";
}

// On the invoicing screen of the slaughterhouse branch (company 8): today's load list opened for its
// distribution; when `gerarNota`, its note built by hand (Mercado Bom Preço's three pieces of
// picanha); then the load list's invoiced notes opened from it. The script then stands on
// TF_Nota_Faturada.
inline std::string NotasDoRomaneioDistribuido(bool gerarNota) {
  return std::string("form TF_Faturamento\n"
                     "grid cxGrid1DBTableView1 mark 1\n"
                     "click b_distribuir\n"
                     "form TF_Gera_Nota_Saida\n") +
         (gerarNota ? "click b_gerar_nota\n"
                      // Mercado Bom Preço has the agricultural branch's notes of today.
                      "message Yes Já existe Nota para o cliente nesta data! Deseja continuar?\n"
                      "form TF_Gera_Nota_Saida_Produto\n"
                      "type DBEdit1 = 1001\n"
                      "click B_Grava\n"
                      "form TF_Gera_Nota_Saida\n"
                    : "") +
         "click b_detalhes\n"
         "form TF_Nota_Faturada\n";
}

// From the invoiced notes the way above opened, out of the invoicing screen.
inline std::string SaiDasNotasDoRomaneioDistribuido() {
  return "form TF_Nota_Faturada\n"
         "close\n"
         "form TF_Gera_Nota_Saida\n"
         "close\n"
         "message Yes Deseja Sair?\n"
         "form TF_Faturamento\n"
         "close\n";
}

// On the manager: the listed notes sent, the progress log telling them authorised, and the manager
// closed. The script then stands on TF_Faturamento.
inline std::string EnviaNotasDoGerenciador() {
  return "click btnEnvia\n"
         "expect RichProgresso ~ Autorizado o uso da NF-e\n"
         "close\n"
         "form TF_Faturamento\n";
}

// The same, then that load list opened in the electronic-document manager ("eDoc"). The script
// then stands on TF_eDoc.
inline std::string FaturaPrimeiroRomaneioNoGerenciador() {
  return FaturaPrimeiroRomaneio() +
         "grid cxGrid1DBTableView1 mark 1\n"
         "click b_eDoc\n"
         "form TF_eDoc\n";
}

// On the invoicing screen: the authorised load lists listed, the one the grid's `marca` names
// ("1", "where COLUMN = text") marked and opened in the electronic-document manager. The script
// then stands on TF_eDoc.
inline std::string RomaneioAutorizadoMarcadoNoGerenciador(const std::string& marca) {
  return "form TF_Faturamento\n"
         "check cbAutorizados on\n"
         "click B_Localiza\n"
         "grid cxGrid1DBTableView1 mark " + marca + "\n"
         "click b_eDoc\n"
         "form TF_eDoc\n";
}

// The authorised load list `romaneio`.
inline std::string RomaneioAutorizadoNoGerenciador(int romaneio) {
  return RomaneioAutorizadoMarcadoNoGerenciador("where cxGrid1DBTableView1SEQUENCIAL_ROMANEIO = " +
                                                std::to_string(romaneio));
}

// The same, the load list's NF-e sent and, on the manager's "Viagem" page, its trip's CT-e sent,
// the progress log telling it authorised. The script then stands on TF_eDoc.
inline std::string EnviaCTeDaViagemDoPrimeiroRomaneio() {
  return FaturaPrimeiroRomaneioNoGerenciador() +
         "click btnEnvia\n"
         "expect RichProgresso ~ Autorizado o uso da NF-e\n"
         "page PageControl1 = Viagem\n"
         "grid cxGridDBTViagem mark 1\n"
         "click btnEnvia\n"
         "expect RichProgresso ~ Autorizado o uso do CT-e\n";
}

// On the invoicing screen, whose first load list is invoiced and its notes authorised: on the
// MDF-e tab its manifest is built and handed to the manager's MDF-e page, where it is sent. The
// script then stands on TF_eDoc.
inline std::string EnviaMDFeDoPrimeiroRomaneio() {
  return "page pgcPrincipal = MDFe\n"
         "expect grdMDFeDBTableView1 = 1\n"
         "grid grdMDFeDBTableView1 mark 1\n"
         "click btnGerarMDFe\n"
         "message OK Operação concluída.\n"
         "check cbMDFeAbertos on\n"
         "grid grdMDFeDBTableView1 mark 1\n"
         "click b_eDocMDFe\n"
         "form TF_eDoc\n"
         "expect cxGridDBTVMDFe = 1\n"
         "click btnEnvia\n";
}

// On the agricultural branch's invoicing screen (executa_faturamento --empresa 6): its authorised
// load list 60 marked and `botao` clicked, `passos` played on the screen `tela` it opens, then both
// screens closed.
inline std::string NoRomaneio60Autorizado(const std::string& botao, const std::string& tela,
                                          const std::string& passos) {
  return "form TF_Faturamento\n"
         "check cbAutorizados on\n"
         "click B_Localiza\n"
         "grid cxGrid1DBTableView1 mark where cxGrid1DBTableView1SEQUENCIAL_ROMANEIO = 60\n"
         "click " + botao + "\n"
         "form " + tela + "\n" +
         passos +
         "close\n"
         "form TF_Faturamento\n"
         "close\n";
}

// On the receivable's detail (TF_Titulo_Receber_Novo_Detalhe): a due-date extension to `data`
// ("dd/mm/yyyy") added on its instructions page (the demo's instruction 6, "PRORROGAR
// VENCIMENTO"). The script then stands on the detail again.
inline std::string ProrrogaVencimento(const std::string& data) {
  return "page PageControl1 = Instruções\n"
         "click B_AdicionaInstrucao\n"
         "form TF_Titulo_Receber_Novo_Detalhe_Instrucao\n"
         "type DBEdit1 = 6\n"
         "type DBEdit2 = " + data + "\n"
         "click B_Grava\n"
         "form TF_Titulo_Receber_Novo_Detalhe\n";
}

// On the receipt screen (ex_recebimento_titulo): receivable `chave` paid by one post-dated cheque
// (the demo's write-off type 3, into its movement account), which `cheque` fills on the cheque
// editor, due on `vencimento` ("dd/mm/yyyy"); the receipt confirmed with OK and the screen closed
// with nothing left to receive.
inline std::string RecebeComCheque(const std::string& chave, const std::string& cheque, const std::string& vencimento) {
  return "form TF_Recebimento_Titulo\n"
         "type Edit1 = " + chave + "\n"
         "type Edit3 = 3\n"
         "key Edit3 Tab\n"
         "click b_baixar\n"
         "form TF_Recebimento_Titulo_Cheque\n"
         "expect LabelNomeConta = Conta Movimento\n"
         "click SpeedButton1\n"
         "form TF_Recebimento_Titulo_Cheque_Detalhe\n" +
         cheque +
         "type DBDateEdit1 = " + vencimento + "\n"
         "click B_Grava\n"
         "form TF_Recebimento_Titulo_Cheque\n"
         "click B_OK\n"
         "form TF_Recebimento_Titulo\n"
         "expect DBGrid3 = 0\n"
         "close\n";
}

}  // namespace korva::test
