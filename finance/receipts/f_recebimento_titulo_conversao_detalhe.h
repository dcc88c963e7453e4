#pragma once
// TF_Recebimento_Titulo_Conversao_Detalhe ("Detalhes Recebimento"): the editor of one new
// receivable of a conversion, bound to the conversion's destination titles; its save writes the
// title to korva_fin.titulo_receber at once.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Recebimento_Titulo_Conversao;

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Recebimento_Titulo_Conversao_Detalhe, TF_DetailGrid2)

 public:
  explicit TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* conversao);

  TDBEdit* DBEdit1;   // "Número"
  TDBText* DBText1;   // "Chave"
  TDBEdit* DBEdit2;   // "Cliente" (read-only)
  TLabel* Label30;    // client name
  TDBEdit* DBEdit30;  // "Empresa"
  TSpeedButton* b_empresa;
  TLabel* Label42;
  TDBEdit* DBEdit11;  // "Local"
  TSpeedButton* b_Local;
  TDBText* DBText23;
  TDBEdit* DBEdit12;  // "Espécie"
  TSpeedButton* B_Especie;
  TDBText* DBText10;
  TDBEdit* DBEdit16;  // "Agente"
  TSpeedButton* b_representante;
  TDBText* DBText5;
  TDBEdit* DBEdit8;   // "Espécie Cobrança"
  TSpeedButton* b_Especie_Cobranca;
  TDBText* DBText4;
  TLabel* Label4;     // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit3;
  TSpeedButton* b_empenho;
  TDBText* DBText3;
  TDBEdit* DBEdit27;  // "Banco"
  TSpeedButton* b_banco;
  TLabel* Label36;
  TDBEdit* DBEdit13;  // "Moeda"
  TSpeedButton* b_indice;
  TDBText* DBText11;
  TDBEdit* DBDateEdit1;            // "Emissão"
  TDBEdit* AdrockDBDateTimeEdit2;  // "Vencimento Original"
  TDBEdit* AdrockDBDateTimeEdit3;  // "Vencimento"
  TDBEdit* DBEdit4;   // "Valor"
  TDBEdit* DBEdit5;   // "Multa"
  TDBEdit* DBEdit6;   // "Mora Diária"
  TDBEdit* DBEdit7;   // "Desconto"
  TDBEdit* DBDateEdit4;  // "%  até"
  TDBEdit* DBEdit9;   // "Despesas"
  TDBEdit* DBEdit10;  // "Nº Título Banco"
  TDBMemo* DBMemo1;   // "Observação"
  TDBRadioGroup* RadioOrigem;  // "Origem"

  // 1 when the unified chart of accounts is in use (the commitment is an accounting account).
  int plano_contas_unificado = 0;

  void FormShow(TObject* Sender) override;
  void DBEdit11Exit(TObject* Sender);
  void DBEdit30Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void DBEdit27Exit(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void AdrockDBDateTimeEdit2Exit(TObject* Sender);
  void DBEdit7Enter(TObject* Sender);
  void DBDateEdit4Enter(TObject* Sender);

 private:
  TDBEdit* Campo(const std::string& name, const std::string& field, const std::string& caption);
  TSpeedButton* Picker(const std::string& name, TDBEdit* edit, std::function<void()> pesquisa);
  // Opens the search dialog over `sql`; a pick goes into the edit's field and runs its exit.
  void Pesquisa(TDBEdit* edit, const std::string& sql, int resultado, bool palavra, bool foca = true);
  bool Editando() const;
  data::DataSource& fonte_;
};

}  // namespace korva::finance
